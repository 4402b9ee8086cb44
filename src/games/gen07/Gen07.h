#pragma once

#include "slots/games/layered/SlidingTransitionBaseGame.h"

namespace casino {

/// The unicorn machine, which stages the hand-over to its free spins itself: the symbols go, the machine fades, a
/// background without reels slides across and the top bar and wings make way; behind the bonus all of it comes back.
class Gen07 : public SlidingTransitionBaseGame {
public:
    static constexpr float TRANSITION_SLIDE_TIME = 2.0f;
    static constexpr float WING_EXPAND_TIME = 1.5f;
    static constexpr float PRE_FADE_WAIT = 0.25f;
    static constexpr const char* FREE_SPIN_BONUS_SOUND = "SymbolBN1Unicorn";
    static constexpr const char* PICKEM_BONUS_SOUND = "SymbolBN2Unicorn";
    static constexpr const char* INTRO_SOUND = "IntroFreeSpinUnicorn";
    static constexpr const char* FREE_SPIN_MUSIC = "FreespinUnicorn";

    static void describe(Description<Gen07>& type);

    Gen07();

    void touchKey(KeyCode keyCode) override;

    Ref<SceneObject> gameBackground;
    Ref<SceneObject> butterflyAmbientEffect;

    ForcedOutcomeTable MegaAnimTestOutcome;

protected:
    void onCreate() override;

    void onOtherBonus() override;
    void beforeBonusEffects() override;
    void startTransition() override;
    Ref<SceneObject> fadingScenery() const override;
    /// The symbols' animators go at once, rather than fading with the machine.
    void hideSymbols() override;
    void showSymbols() override;
    void showAfterBonus() override;

private:
    void setSymbolAnimatorsActive(bool isActive);
};

} // namespace casino
