#pragma once

#include "core/scene/CommonSceneObject.h"
#include "media/text/SdfTextFunctions.h"
#include "slots/display/ReelGameBackground.h"
#include "slots/modules/transitions/BaseTransitionModule.h"
#include "ui/WidgetExt.h"
#include "ui/animation/AnimationListController.h"

namespace platform {
class Animator;
} // namespace platform

namespace casino {

/// Carries the machine into its bonus with an animation over the base game, which fades what the template lists, and
/// may go on over the bonus through a camera of its own. After the bonus it restores what it faded, or plays a
/// second animation back before the base game shows the rest of its wins.
class BonusGameAnimatedTransition : public BaseTransitionModule {
public:
    static void describe(Description<BonusGameAnimatedTransition>& type);

    enum class TransitionBackBonusType { FREESPINS, PICKEM, BOTH, PORTAL };

    static constexpr const char* TRANSITION_FROM_PICKEM_KEY = "transition_from_challenge";
    static constexpr const char* TRANSITION_FROM_FREESPINS_KEY = "transition_from_freespins";
    static constexpr float CHALLENGE_SCALE_X = 11.6f;
    static constexpr float CHALLENGE_SCALE_Y = 8.7f;
    static constexpr float CHALLENGE_POS_Y = 0.04f;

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
    bool shouldFadeSymbols = false;
    bool shouldFinishFadeBeforeAnimation = false;
    bool shouldFadeWings = false;
    bool shouldFadeTopOverlay = false;
    bool shouldFadeSpinPanel = false;
    bool shouldPlayTransitionSound = true;
    float FADE_TIME = 0;
    List<Ref<SceneObject>> objectsToFade;
    List<Ref<SceneObject>> objectsToDeactivate;
    List<Ref<SceneObject>> objectsToDeactivateImmediately;
    float PRE_GO_INTO_BONUS_DELAY = 0;
    float POST_GO_INTO_BONUS_DELAY = 0;
    bool SHOULD_SLIDE_OUT_OVERLAY = false;
    bool SHOULD_SLIDE_OUT_OVERLAY_WITH_ANIMAITON = false;
    bool SHOULD_SLIDE_OUT_SPIN_PANEL_WITH_ANIMAITON = false;
    bool SHOULD_HIDE_ALL_UI_DURING_TRANSITION = false;
    Ref<SceneObject> transitionCamera;
    bool continueAnimationInBonusGame = false;
    bool hasTransitionBackToBaseGame = false;
    TransitionBackBonusType transitionBackBonusType = TransitionBackBonusType::BOTH;
    std::string backToBaseGameAnimName;
    float TRANSITION_BACK_ANIMATION_LENGTH_OVERRIDE = -1;
    float PRE_GO_INTO_BIG_WIN_DELAY = 0;
    Ref<SceneObject> backgroundMover;
    Vec3 transitionBackStartingPosition;

    /// The alphas of each entry of objectsToFade, at the same place, as they were before it faded.
    List<CommonSceneObject::MaterialAlphaMap> fadeObjectAlphaMaps;
    /// The kit draws its art with widgets and labels, whose alphas are kept apart from the materials'.
    struct ArtAlphas {
        WidgetExt::AlphaMap widgets;
        SdfTextFunctions::AlphaMap labels;
    };
    /// The same for the widgets and labels below each entry.
    List<ArtAlphas> fadeObjectArtAlphaMaps;
    Ref<Transform> baseGame;
    bool animatedAfterThisBonusGameAlready = false;
    bool cameFromBonusGame = false;
    Ref<Animator> transitionAnimator;
    int startingObjectsToFadeCount = 0;
    ReelGameBackground::WingTypeOverrideEnum originalWingType = ReelGameBackground::WingTypeOverrideEnum::Default;

protected:
    void onStart() override;

    Routine fadeOutBackgrounds();
    Routine fadeInBackground();
    Routine tweenWingsUpDuringTransition(float duration);
    bool shouldTransitionBackFromCurrentBonusGame() const;

private:
    void addObjectToFade(const Ref<SceneObject>& object);
    void trimObjectsToFade();
    void fadeSymbolsFromReels(bool isHidden);
    void restoreFadedObjects();
    static ArtAlphas artAlphasOf(const Ref<SceneObject>& object);
    static void restoreArtAlphas(const Ref<SceneObject>& object, const ArtAlphas& alphas);
    Routine restoreArtAlphasOverTime(Ref<SceneObject> object, ArtAlphas alphas, float duration);
};

ENUM_NAMES(BonusGameAnimatedTransition::TransitionBackBonusType, FREESPINS, PICKEM, BOTH, PORTAL);

} // namespace casino
