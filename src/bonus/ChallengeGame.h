#pragma once

#include "bonus/summary/BonusSummary.h"
#include "platform/base/EnumNames.h"
#include "platform/base/StaticHeld.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// The base of every bonus screen. init() sets `_didInit` once the screen is ready, and the next frame starts it.
class ChallengeGame : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<ChallengeGame>& type);

    enum class FanfareEnum { BonusSummary, WheelSummary, FreeSpinSummary };

    static constexpr const char* WHEEL_ROLLUP = "wheel_rollup";
    static constexpr const char* WHEEL_ROLLUP_END = "wheel_rollup_term";
    static constexpr const char* ROLLUP_BONUS = "rollup_bonus_loop";
    static constexpr const char* ROLLUP_BONUS_END = "rollup_bonus_end";

    static Held<ChallengeGame> instance() { return current; }
    static void clearInstance() { current = nullptr; }

    virtual void init() = 0;
    /// Whether the outcome that the screen is about to play holds not one pick or spin, so that it would stand with
    /// nothing to do. A screen that reads its outcome as it goes says no.
    virtual bool hasNothingToPlay() const { return false; }
    /// The same, for a screen that finds its outcome only as it sets up: asked once init() has run.
    virtual bool hasFoundNothingToPlay() const { return false; }
    virtual void startGame() { _didStart = true; }
    /// Lets the same screen be played again.
    void reset() { _didInit = _didStart = false; }

    virtual std::string getRollupSound();
    virtual std::string getRollupTermSound();

    bool wingsInForeground = false;
    bool wingsIncludedInBackground = false;
    FanfareEnum fanfareType = FanfareEnum::BonusSummary;
    bool isUsingReelGameRollupSounds = false;
    std::string rollupSoundOverride;
    std::string rollupTermOverride;
    bool hasItsOwnLightSet = false;
    bool shouldAutoPlayBgMusic = true;
    float delayBonusSummaryVo = 0;

protected:
    void onCreate() override { current = this; }
    void update() override;
    /// For a screen that is played again after another has been shown.
    void becomeInstance() { current = this; }

    /// Wheel games say yes.
    virtual bool isWheelGame() const { return false; }

    bool _didInit = false;
    bool _didStart = false;

private:
    bool hasWheelRollupSounds() const;

    static inline StaticHeld<ChallengeGame> current;
};

ENUM_NAMES(ChallengeGame::FanfareEnum, BonusSummary, WheelSummary, FreeSpinSummary);

} // namespace casino
