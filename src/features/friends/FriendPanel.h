#pragma once

#include "core/Prelude.h"
#include "core/routines/RuxoCoroutineBehaviour.h"

namespace casino {

class FacebookFriendInfo;
class SocialMember;

/// One friend in a ranked list.
class FriendPanel : public RuxoCoroutineBehaviour {
public:
    // TODO(friends): not built yet; these members answer as an inactive feature would.
    void init(const Shared<SocialMember>& member, int rank) {}
    void resetGiftNotification() {}
    Ref<FacebookFriendInfo> friendInfo;
};

} // namespace casino
