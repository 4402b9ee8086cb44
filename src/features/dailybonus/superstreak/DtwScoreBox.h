#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class RichText;
} // namespace platform

namespace casino {

class SocialMember;

/// The box under one wheel: the friend who turned it and what it stopped on.
class DtwScoreBox : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<DtwScoreBox>& type);

    /// The friend's first name as it is, or no name at all.
    virtual void showFriend(const Shared<SocialMember>& member);

    Ref<SceneObject> nameBox;
    Ref<RichText> nameLabel;
    Ref<RichText> score;

protected:
    void onStart() override;
};

} // namespace casino
