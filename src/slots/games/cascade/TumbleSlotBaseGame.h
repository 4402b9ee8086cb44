#pragma once

#include "core/Prelude.h"
#include "slots/games/SlotBaseGame.h"
#include "slots/games/cascade/TumbleGame.h"

namespace platform {
class Camera;
} // namespace platform

namespace casino {

class JSON;
class SlotOutcome;
class SlotSymbol;

/// The base game of the machines whose winning symbols vanish, so that others tumble into their places.
class TumbleSlotBaseGame : public TumbleGame<SlotBaseGame> {
public:
    using SlotBaseGame::setOutcome;

    // What the machines' own transitions into their bonus games play and wait for.
    static constexpr const char* TRANSITION_SOUND = "bonus_challenge_wipe_transition";
    static constexpr const char* TRANSITION_FREESPIN_PT1 = "transition_welcome";
    static constexpr const char* TRANSITION_FREESPIN_PT2 = "transition_welcome_outro";
    static constexpr const char* FREESPIN_VO = "freespin_intro_vo";
    static constexpr float BACKGROUND_SLIDE_TIME = 2.0f;
    static constexpr float ANIMATION_WAIT_TIME = 1.5f;

    static void describe(Description<TumbleSlotBaseGame>& type);

    /// Cascade machines are not spun by swiping.
    void setSwipeableReels() override {}
    void slotStartedEventCallback(Shared<JSON> data) override;
    Routine prespin() override;
    void reelsStoppedCallback() override;
    void setOutcome(const Shared<SlotOutcome>& nextOutcome) override;
    void startNextAutospin() override;
    void doSpecialOnBonusGameStart() override;
    void doSpecialOnBonusGameEnd() override;
    float getBaseRollUpTime(int64_t rollupStart, int64_t rollupEnd) const;
    /// How long a loop of that beat, playing for so long, has yet to go before its next beat.
    static float secondsTillNextBeat(float timeSinceBigWinLoopStarted, float bigWinLoopBeat);
    /// Takes every symbol off the screen at once and spins, for a machine that clears the reels itself.
    virtual Routine removeSymbolsAndSpin();
    /// Pays for the spin as the spin button does: a bare start would leave the wager to the server alone.
    void startSpinSkipExtra() override;

    // A cascade can pass the big-win mark at any of its steps, and the effect stays until the last one has paid.
    void onBigWinNotification(int64_t payout) override;
    bool isBigWinAnimating() const override;
    virtual void handleBigWinEnd();

    Routine playBonusAcquiredEffects() override;
    virtual Routine animateAllBonusSymbols();
    Routine animateBonusSymbolsOf(SymbolGrid symbols);
    /// For machines that take the symbols off the screen while their bonus plays.
    virtual Routine clearSymbolsForBonusGame();
    virtual void returnSymbolsAfterBonusGame() {}

    Ref<Camera> paylineCamera;
    bool playRollupSoundsWithBigWinAnimation = false;
    bool disableStopButtonOnPreSpin = false;
    bool shouldTumblePlayAnticipation = true;
    bool isBigWinWaitAtEndForSound = false;
    float BIG_WIN_WAIT_AT_END = -1;
    float BIG_WIN_ROLLUP_TIME = -1;
    float BONUS_SYMBOL_ANIMATE_SOUND_DELAY = 0;
    bool doEngineBonusFx = false;
    bool doBigWinScaling = true;
    bool clearHelperStructsOnPreSpin = false;
    bool isBigWinShown = false;
    float bigWinLoopBeatStartTimestamp = 0;
    /// How long a machine's free-spin transition holds its welcome music, and then its outro.
    float TRANSITION_WAIT_TIME_1 = 3;
    float TRANSITION_WAIT_TIME_2 = 1.25f;

protected:
    void onCreate() override;
    virtual Routine tumbleAfterRollup(List<Shared<JSON>> tumbleOutcomeJsonArray, int64_t basePayout,
        int64_t bonusPayout, RollupDelegate rollupDelegate, bool doBigWin, BigWinDelegate bigWinDelegate,
        int64_t rollupStart, int64_t rollupEnd);
    virtual Routine plopSymbols(bool firstTime);
    List<std::string> scatterWinningNames() const override;
    void onSymbolDropped(const Shared<SlotSymbol>& symbol) override;
    float dropHeight() const override;

private:
    static constexpr float TIME_EXTRA_WAIT_ON_SPIN = 0.8f;
    static constexpr float USUAL_BIG_WIN_ROLLUP_TIME = 1;
    static constexpr float BONUS_SYMBOLS_WAIT = 2;
    static constexpr float BIG_WIN_GROWTH = 1.2f;
    static constexpr float BIG_WIN_VO_DELAY = 1.5f;
    static constexpr const char* BONUS_SYMBOL_MAP_KEY = "bonus_symbol_animate";

    Routine waitForBigWinLoopBeat();
    void bigWinEffectEnded(int64_t payout);
    void showJackpotPanel(bool isShown) const;

    Shared<SlotOutcome> rootOutcome;

protected:
    bool needsToSetRootOutcome = true;
};

} // namespace casino
