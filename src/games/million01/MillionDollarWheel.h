#pragma once

#include "bonus/wheel/WheelGame.h"

namespace platform {
class Animator;
class Label;
} // namespace platform

namespace casino {

class CoinScript;

/// A wheel on which every fourth slice is twice as wide, with a fanfare of its own for a million credits.
class MillionDollarWheel : public WheelGame {
public:
    static void describe(Description<MillionDollarWheel>& type);

    static constexpr const char* WHEEL_IDLE = "wheel_click_to_spin";
    static constexpr const char* WHEEL_SPIN = "wheel_slows_music";
    static constexpr const char* WHEEL_STOP = "wheel_stops";
    static constexpr const char* WHEEL_STOP_BIG = "wheel_stops_medium";
    static constexpr const char* WHEEL_STOP_BIGGEST = "wheel_stops_special";
    static constexpr const char* MULTIPLIER_EFFECT = "wheel_multiplier_effect";
    static constexpr const char* MULTIPLIER_EFFECT_TERM = "wheel_multiplier_effect_term";
    static constexpr const char* BONUS_INTRO_VO = "bonus_intro_vo";
    static constexpr float TIME_MOVE_COIN = 1;
    static constexpr float TIME_ROLLUP_VALUE = 1;
    static constexpr int NUMBER_BIG_SLICES = 4;

    void init() override;
    float getFinalSpinDegress() override;
    /// The angle at which slice `winIndex` rests under the pointer, on a wheel whose every fourth slice, from the
    /// first, is twice as wide as the others; a narrow slice rests on its middle.
    static float getFinalSpinDegress(int winIndex, float degreesPerSlice);

protected:
    Routine processSpin() override;
    void onWheelSpinComplete() override;
    Routine animateScore() override;
    /// The slices show their credits before the bet's multiplier, which flies in and multiplies the win on screen.
    int64_t sliceCredits(int64_t credits) const override { return credits; }

private:
    bool isBigSlice() const;

    /// Of the winning slice, or else of the last big one before it.
    int bigSliceIndex() const;
    void celebrateSlice();
    void showPayout();
    Routine flyCoin();
    Routine flyMultiplier();
    void sendToWin(const Ref<SceneObject>& flyer, float seconds);

    Ref<Label> multiplierLabel;
    Ref<Label> multiplierShadowLabel;
    Ref<Label> millionText;
    Ref<CoinScript> qorvexCoin;
    Ref<SceneObject> multiplierEffect;
    Ref<Animator> smallSliceWinAnimation;
    Ref<Animator> largeSliceWinAnimation;
    List<Ref<Animator>> bigSliceWinAnimations;
    std::string SPIN_BUTTON_ANIMATION_NAME;
    std::string POINTER_WIN_ANIMATION_NAME;
    std::string BIG_SLICE_ANIMATION_NAME;
    std::string WHEEL_STOP_BIG_VO;
    std::string WHEEL_PRESPIN_VO;
    float TIME_MOVE_MULTIPLIER_EFFECT = 1;

    int64_t multiplier = 1;
};

} // namespace casino
