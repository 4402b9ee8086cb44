#pragma once

#include "core/scene/CommonSceneObject.h"
#include "slots/games/layered/SlidingSlotBaseGame.h"

namespace casino {

class ReelGameBackground;

/// The unicorn machine, which stages the hand-over to its free spins itself: the symbols go, the machine fades, a
/// background without reels slides across and the top bar and wings make way; behind the bonus all of it comes back.
class Gen07 : public SlidingSlotBaseGame {
public:
    static constexpr float TIME_FADE_OUT_SYMBOLS = 1.0f;
    static constexpr float TRANSITION_SLIDE_TIME = 2.0f;
    static constexpr float WING_EXPAND_TIME = 1.5f;
    static constexpr float REELLESS_BKG_START_X_POS = 0.5f;
    static constexpr float REELLESS_BKG_END_X_POS = -0.5f;
    static constexpr float PRE_FADE_WAIT = 0.25f;
    /// The longest that the transition waits for one reel to say that it has stopped.
    static constexpr float MAX_REEL_STOP_WAIT = 0.5f;
    static constexpr const char* FREE_SPIN_BONUS_SOUND = "SymbolBN1Unicorn";
    static constexpr const char* PICKEM_BONUS_SOUND = "SymbolBN2Unicorn";
    static constexpr const char* INTRO_SOUND = "IntroFreeSpinUnicorn";
    static constexpr const char* FREE_SPIN_MUSIC = "FreespinUnicorn";

    static void describe(Description<Gen07>& type);

    void touchKey(KeyCode keyCode) override;
    void reelsStoppedCallback() override;
    Routine onBonusGameEndedCorroutine() override;

    Routine reelsStoppedCoroutine();
    Routine doFreeSpinsTransition();
    void slideBackgrounds(float slideAmount);
    void onBackgroundSlideComplete();
    /// The alpha that the frame-by-frame fade sets after that much time: 1 less the time while it is under a second,
    /// which may go below 0 on its last step, then 0.
    static float fadeAlphaAfter(float elapsedBeforeFrame, float frameTime);

    Ref<SceneObject> gameBackground;
    Ref<SceneObject> foregroundReels;
    Ref<SceneObject> reellessBackground;
    Ref<ReelGameBackground> backgroundScript;
    Ref<SceneObject> butterflyAmbientEffect;

    CommonSceneObject::MaterialAlphaMap backgroundAlphaMap;
    CommonSceneObject::MaterialAlphaMap foregroundAlphaMap;
    bool isTransitionComplete = true;

    static inline ForcedOutcomeTable M1LHS;
    static inline ForcedOutcomeTable M1Middle;
    static inline ForcedOutcomeTable M1RHS;
    static inline ForcedOutcomeTable M2LHS;
    static inline ForcedOutcomeTable M3LHS;
    static inline ForcedOutcomeTable M4LHS;
    static inline ForcedOutcomeTable MegaAnimTestOutcome;

protected:
    void onCreate() override;

private:
    void setSymbolAnimatorsActive(bool isActive);
    void setFadedAlpha(float alpha);
    Routine fadeMachineOut();
};

} // namespace casino
