#pragma once

#include "core/Prelude.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class ImageButton;
class RichText;
} // namespace platform

namespace casino {

class SocialMember;

/// One tab of the friend selector; the selector chooses, colours and fills it.
class SendToFriendsTab : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<SendToFriendsTab>& type);

    Ref<ImageButton> button;
    Ref<RichText> nameLabel;
    List<Shared<SocialMember>> members;
};

} // namespace casino
