#pragma once

#include "core/scene/CommonSceneObject.h"
#include "slots/display/ReelGameBackground.h"
#include "slots/modules/transitions/BaseTransitionModule.h"
#include "slots/modules/transitions/TransitionFades.h"
#include "ui/animation/AnimationListController.h"

namespace platform {
class Animator;
} // namespace platform

namespace casino {

struct AlphaRestoreData;

/// Carries the machine into its bonus with an animation over the base game, which fades what the template lists, and
/// may go on over the bonus through a camera of its own. After the bonus it restores what it faded, or plays a
/// second animation back before the base game shows the rest of its wins.
class BonusGameAnimatedTransition : public BaseTransitionModule, public TransitionFadeFields {
public:
    static void describe(Description<BonusGameAnimatedTransition>& type);

    enum class TransitionBackBonusType { FREESPINS, PICKEM, BOTH, PORTAL };

    bool needsToExecuteOnPreBigWin() override { return hasTransitionBackToBaseGame && isTransitionStarted; }
    Routine executeOnPreBigWin() override;
    Routine executeOnBonusGameEnded() override;
    bool needsToLetModuleTransitionBeforePaylines() override
    {
        return cameFromBonusGame && hasTransitionBackToBaseGame;
    }
    Routine doTransition() override;
    virtual Routine playTransitionBackToBaseGameAnimation();

    AnimationListController::AnimationInformationList additionalAnimationList;
    AnimationListController::AnimationInformationList additionalIdleAnimationList;
    Ref<SceneObject> transitionObject;
    bool shouldActivateTransitionObject = false;
    bool shouldActivateTransitionObjectOnReturn = false;
    std::string transitionAnimName;
    std::string transitionIdleAnimName;
    float TRANSITION_ANIMATION_LENGTH_OVERRIDE = -1;
    float CONTINUE_IN_BONUS_ANIMATION_LENGTH_OVERRIDE = -1;
    bool shouldFinishFadeBeforeAnimation = false;
    bool shouldPlayTransitionSound = true;
    bool continueAnimationInBonusGame = false;
    bool hasTransitionBackToBaseGame = false;
    TransitionBackBonusType transitionBackBonusType = TransitionBackBonusType::BOTH;
    std::string backToBaseGameAnimName;
    float TRANSITION_BACK_ANIMATION_LENGTH_OVERRIDE = -1;

    /// The alphas of each entry of objectsToFade, at the same place, as they were before it faded: of its materials,
    /// and of the widgets and labels that draw the kit's art (our symbols and texts among them).
    List<Shared<AlphaRestoreData>> fadeObjectAlphaMaps;
    bool animatedAfterThisBonusGameAlready = false;
    bool cameFromBonusGame = false;
    Ref<Animator> transitionAnimator;

protected:
    void onStart() override;

    Routine fadeOutBackgrounds();
    Routine fadeInBackground();
    bool shouldTransitionBackFromCurrentBonusGame() const;

private:
    void addObjectToFade(const Ref<SceneObject>& object);
    void trimObjectsToFade();
    void fadeSymbolsFromReels(bool isHidden);
    void restoreFadedObjects();
};

ENUM_NAMES(BonusGameAnimatedTransition::TransitionBackBonusType, FREESPINS, PICKEM, BOTH, PORTAL);

} // namespace casino
