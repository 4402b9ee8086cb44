/*
 * Declares a daily-bonus button that can wear two looks, the normal one and the one for the
 * reduced-time event, each with its own active and inactive sprite name. The names are
 * compile-time constants shared by the class, while the sprites, labels and animator they concern
 * are held per instance. Flags kept beside them carry the event and watch-to-earn state from one
 * call to the next.
 */
#pragma once

#include "features/dailybonus/DailyBonusButton.h"

namespace platform {
// Naming these is enough while they are only held through Ref and List; code that calls into them
// needs their full headers.
class Animator;
class RichText;
class Sprite;
} // namespace platform

namespace casino {

/// The JXT edition's daily-bonus button, with the first-time guide and the watch-to-earn button beside it.
class DailyBonusButtonJXT : public DailyBonusButton {
public:
    static void describe(Description<DailyBonusButtonJXT>& type);

    static constexpr const char* ACTIVE_SPRITE = "Button Bonus";
    static constexpr const char* INACTIVE_SPRITE = "Button Bonus Inactive";
    static constexpr const char* REDUCED_TIME_ACTIVE_SPRITE = "Button Bonus Special Active";
    static constexpr const char* REDUCED_TIME_INACTIVE_SPRITE = "Button Bonus Special Inactive";
    static constexpr const char* ACTIVE_GLOW_COLOR = "A5FFFFFF";
    static constexpr const char* REDUCED_TIME_ACTIVE_GLOW_COLOR = "6300FF";
    static constexpr const char* W2E_IN_ANIMATION = "W2E in";
    static constexpr const char* W2E_OFF_ANIMATION = "W2E off";

    void onAutoCollect(bool isActive) override;

private:
    void onCreate() override;
    void update() override;
    void changeButtonSprites(bool isReducedTime);
    void followReducedTimeEvent();
    void offerFirstTimeGuides();
    void showDailyBonusFtue();
    void onDailyBonusShroudFTUEClicked();
    void onDailyBonusFTUEClicked();
    void w2eClicked();
    Routine watchToEarnCycler();
    void showWatchToEarn(bool isShown);

    Ref<SceneObject> ftueDailyBonusButton;
    // Lists, so that one state can be drawn by several sprites; a change of look has to reach each
    // entry.
    List<Ref<Sprite>> bonusActiveButtonSprites;
    List<Ref<Sprite>> bonusInactiveButtonSprites;
    List<Ref<Sprite>> bonusActiveGlowSprites;
    List<Ref<RichText>> buttonLabels;
    // Hidden texts that lend their materials.
    Ref<RichText> normalStyle;
    Ref<RichText> reducedTimeStyle;
    Ref<SceneObject> watchToEarnButton;
    Ref<Animator> watchToEarnAnimator;
    Ref<RichText> watchToEarnLabel;
    // Unlike the constants above, these two are ordinary members despite their capitals, so each
    // button has its own copy and it can change at run time.
    float W2E_IN_ANIMATION_DELAY = 3;
    float W2E_POLL_RATE = 1;
    bool wasDailyBonusReducedTimeEvent = false;
    bool isUsingWatchToEarnButton = false;
    bool watchToEarnRoutineActive = false;
};

} // namespace casino
