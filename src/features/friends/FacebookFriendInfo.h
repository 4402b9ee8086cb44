#pragma once

#include "core/Prelude.h"
#include "core/routines/RuxoCoroutineBehaviour.h"
#include "platform/text/RichText.h"

namespace platform {
class Renderer;
} // namespace platform

namespace casino {

class SocialMember;

/// Shows a member's name and picture.
class FacebookFriendInfo : public RuxoCoroutineBehaviour {
public:
    // TODO(friends): not built yet; these members answer as an inactive feature would.
    Ref<RichText> otherSdfText;
    // TODO(friends): the name, credits and picture of the member shown.
    Ref<RichText> nameSdfText;
    Ref<RichText> creditsSdfText;
    Ref<Renderer> pictureRenderer;
    void setMember(const Shared<SocialMember>& member) {}
};

} // namespace casino
