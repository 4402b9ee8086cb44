#pragma once

#include "core/Prelude.h"
#include "core/routines/RuxoCoroutineBehaviour.h"
#include "platform/text/RichText.h"

namespace casino {

class SocialMember;

/// Shows a member's name and picture.
class FacebookFriendInfo : public RuxoCoroutineBehaviour {
public:
    // TODO(friends): not built yet; these members answer as an inactive feature would.
    Ref<RichText> otherSdfText;
    void setMember(const Shared<SocialMember>& member) {}
};

} // namespace casino
