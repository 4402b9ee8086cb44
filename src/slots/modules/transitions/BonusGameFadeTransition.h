#pragma once

#include "platform/math/Vector.h"
#include "slots/display/ReelGameBackground.h"
#include "slots/modules/transitions/BaseTransitionModule.h"
#include "ui/animation/AnimationListController.h"

namespace casino {

/// Carries the machine into its bonus by fading the base game out: its symbols, the objects that the template lists,
/// and as set the wings, the top bar and the spin panel. After the bonus everything shows again, fully opaque.
class BonusGameFadeTransition : public BaseTransitionModule {
public:
    static void describe(Description<BonusGameFadeTransition>& type);

    static constexpr const char* TRANSITION_FROM_PICKEM_KEY = "transition_from_challenge";
    static constexpr const char* TRANSITION_FROM_FREESPINS_KEY = "transition_from_freespins";
    static constexpr float CHALLENGE_SCALE_X = 11.6f;
    static constexpr float CHALLENGE_SCALE_Y = 8.7f;
    static constexpr float CHALLENGE_POS_Y = 0.04f;

    Routine executeOnBonusGameEnded() override;
    Routine doTransition() override;

    bool shouldFadeSymbols = true;
    bool shouldFadeWings = false;
    bool shouldFadeTopOverlay = false;
    bool shouldFadeSpinPanel = false;
    float FADE_TIME = 0;
    List<Ref<SceneObject>> objectsToFade;
    List<Ref<SceneObject>> objectsToDeactivate;
    List<Ref<SceneObject>> objectsToDeactivateImmediately;
    AnimationListController::AnimationInformationList objectsToAnimate;
    float PRE_GO_INTO_BONUS_DELAY = 0;
    float POST_GO_INTO_BONUS_DELAY = 0;
    bool SHOULD_SLIDE_OUT_OVERLAY = false;
    bool SHOULD_SLIDE_OUT_OVERLAY_WITH_ANIMAITON = false;
    bool SHOULD_SLIDE_OUT_SPIN_PANEL_WITH_ANIMAITON = false;
    bool SHOULD_HIDE_ALL_UI_DURING_TRANSITION = false;
    Ref<SceneObject> transitionCamera;
    float PRE_GO_INTO_BIG_WIN_DELAY = 0;
    Ref<SceneObject> backgroundMover;
    Vec3 transitionBackStartingPosition;
    Ref<Transform> baseGame;
    int startingObjectsToFadeCount = 0;
    ReelGameBackground::WingTypeOverrideEnum originalWingType = ReelGameBackground::WingTypeOverrideEnum::Default;

protected:
    void onStart() override;

    Routine fadeOutBackgrounds();
    Routine tweenWingsUpDuringTransition(float duration);

    /// What the way in started on this module, which the base game's rest holds still.
    List<Shared<RuxoCoroutine>> fades;

private:
    void gatherSymbolsToFade();
    void restoreBaseGame();
};

} // namespace casino
