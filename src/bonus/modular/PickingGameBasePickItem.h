#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"
#include "ui/animation/AnimationListController.h"

namespace platform {
class ClickMessage;
class TouchArea;
} // namespace platform

namespace casino {

class ModularChallengeGameOutcomeEntry;

/// One item of a picking round: clicked once, then revealed as a pick, or greyed as a leftover at the round's end.
/// What it shows is written by the modules into the typed pick items beside it.
class PickingGameBasePickItem : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<PickingGameBasePickItem>& type);

    /// Clicks go to the round's object. Every init makes the item clickable and unrevealed again.
    virtual void init(Ref<SceneObject> roundTarget);
    virtual void setRevealAnim(std::string animName, float overrideDur);
    /// Neither reveal reads the entry that it is given.
    virtual Routine revealPick(Shared<ModularChallengeGameOutcomeEntry> pick);
    virtual Routine revealLeftover(Shared<ModularChallengeGameOutcomeEntry> leftover);
    void pickItemPressed(Ref<SceneObject> pickObject);
    void setClickable(bool isClickable);

    Ref<SceneObject> pickButton;
    Ref<Animator> pickAnimator;
    std::string soundMappingPrefix;
    std::string voMappingPrefix;
    std::string BAD_REVEAL_SOUND = "pickem_reveal_bad";
    std::string BAD_REVEAL_VO = "pickem_reveal_bad_vo";
    std::string PICKME_ANIMATION = "pickme_custom";
    AnimationListController::AnimationInformationList PRE_REVEAL_ANIMS;
    AnimationListController::AnimationInformationList POST_REVEAL_ANIMS;
    std::string REVEAL_ANIMATION;
    /// Below 0 the reveal waits for the state to play out; otherwise it waits this long.
    float REVEAL_ANIM_OVERRIDE_DUR = -1;
    std::string REVEAL_ANIMATION_GRAY;
    bool isRevealed = false;
    Ref<ClickMessage> buttonMessage;
    Ref<TouchArea> buttonCollider;
    Ref<SceneObject> roundTarget;
    bool didInit = false;
};

} // namespace casino
