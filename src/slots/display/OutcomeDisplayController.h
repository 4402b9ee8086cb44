#pragma once

#include "bonus/BonusGame.h"
#include "core/Prelude.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"
#include "slots/display/SlotUtils.h"
#include "slots/display/wins/ClusterOutcomeDisplayModule.h"

namespace casino {

class JSON;
class OutcomeDisplayBaseModule;
class PayTable;
class PaylineOutcomeDisplayModule;
class ReelGame;
class ScatterOutcomeDisplayModule;
class SlotEngine;
class SlotOutcome;
class SlotSymbol;

using RollupEndDelegate = Delegate<Routine(bool isAllowingContinueWhenReady)>;
using BigWinDelegate = Delegate<void(int64_t payout)>;
using BonusPoolCoroutine = Delegate<Routine(Shared<JSON> bonusPoolsJson, int64_t basePayout, int64_t bonusPayout,
    RollupDelegate rollupDelegate, bool doBigWin, BigWinDelegate bigWinDelegate)>;
using TumbleOutcomeCoroutine = Delegate<Routine(List<Shared<JSON>> tumbleOutcomeJson, int64_t basePayout,
    int64_t bonusPayout, RollupDelegate rollupDelegate, bool doBigWin, BigWinDelegate bigWinDelegate,
    int64_t rollupStart, int64_t rollupEnd)>;

/// Presents the wins of a reel game's spin: works out what they pay, has the display modules show them in a loop, and
/// rolls the payout up. docs/win-display.md follows a spin through it.
class OutcomeDisplayController : public RuxoCoroutineBehaviour {
public:
    /// SingleDisplay, BonusGame and Banner are never entered.
    enum class DisplayState { Off, SingleDisplay, BonusGame, PaylineCascade, Banner, LoopDisplay, JustDoRollup };

    /// Seconds of real time.
    static constexpr float PRE_WIN_TIMEOUT = 5;

    // Setting up.
    void init(const Shared<SlotEngine>& engine);
    void setSpinBlockReleaseCallback(GenericDelegate callback) { _spinBlockReleaseDelegate = std::move(callback); }
    void setPayoutRollupCallback(RollupDelegate callback, RollupEndDelegate endCallback);
    void setBonusPoolCoroutine(BonusPoolCoroutine callback) { _bonusPoolCoroutine = std::move(callback); }
    void setTumbleOutcomeCoroutine(TumbleOutcomeCoroutine callback) { _tumbleOutcomeCoroutine = std::move(callback); }
    void setRetriggerRollupCallback(RollupDelegate callback) { _retriggerDelegate = std::move(callback); }
    void setBigWinNotificationCallback(BigWinDelegate callback) { _bigWinNotificationCallback = std::move(callback); }

    /// The free-spin game once it has started, else the base game, else the game of the engine.
    Ref<ReelGame> currentGame() const;

    // Showing a spin's wins.
    /// Gives the base payout.
    int64_t displayOutcome(const Shared<SlotOutcome>& rootOutcome, bool autoSpinMode);
    /// Rolls up only what a bonus or a progressive pool has paid.
    void justPlayRollup(const Shared<SlotOutcome>& rootOutcome);
    void clearOutcome();
    void startLoopedOutcomes();
    void startOutcome(Shared<SlotOutcome> outcome);
    void playOneOutcome(int outcomeIndex) { startOutcome(_loopedOutcomes[outcomeIndex]); }
    int getNumLoopedOutcomes() const { return _loopedOutcomes.count(); }
    DisplayState getCurrentState() const { return _state; }
    void setState(DisplayState state);
    void onOutcomeDisplayed(Ref<OutcomeDisplayBaseModule> displayModule, Shared<SlotOutcome> outcome);
    void onPaylineCascadeDone();
    void onPaylineCascadeFailed();
    void hideAllPaylines();
    void showAllPaylines();
    void stopClusterCoroutines() { _clusterModule->StopAllCoroutines(); }
    std::string getLogText() const;

    // Holding back the next spin.
    bool isSpinBlocked() const;
    bool hasPreWinShowOutcome() const { return static_cast<bool>(preWinShowOutcome); }
    void checkPreWinTimeout();
    void cancelPreWin();

    // What has won.
    std::string getNonScatterOutcomeSymbol(const Shared<SlotOutcome>& outcome) const;
    /// Each symbol once.
    List<Shared<SlotSymbol>> getSetOfWinningSymbols(const Shared<SlotOutcome>& rootOutcome);
    /// By reel, then by row from the bottom.
    std::optional<List<List<bool>>> getLineWinSymbols() const;
    std::optional<List<int>> getWinningReels(const Shared<SlotOutcome>& outcome) const;
    List<std::string> getScatterWinSymbols(const Shared<SlotOutcome>& outcome) const;
    const ClusterOutcomeDisplayModule::Clusters& getClusterDisplayDictionary() const;
    int getNumClusterWins() const { return _clusterModule ? getClusterDisplayDictionary().count() : 0; }

    // What it pays.
    void setupPaytable(const Shared<SlotOutcome>& outcome) { payTable = getPayTableForOutcome(outcome); }
    Shared<PayTable> getPayTableForOutcome(const Shared<SlotOutcome>& outcome) const;
    /// Whether one of the outcome's line wins runs through exactly this many symbols.
    bool hasLineWinOfLength(const Shared<SlotOutcome>& outcome, int symbolMatchCount) const;
    /// Worked out once, until the next clearOutcome().
    int64_t calculateBasePayout(const Shared<SlotOutcome>& rootOutcome);
    /// The payout of several bonuses in a row is given only once.
    int64_t calculateBonusPayout();
    static void reportAchievement(const std::string& name);

    // The rollup.
    /// Credits the spin's whole win, and then counts it up.
    Routine startPayoutRollup();
    /// Ends all rollups of the spin, and lets the next one start.
    Routine finalizeRollup();
    Routine startRetriggerRollup(int retriggerSpins);
    void pauseTumble();
    void resumeTumble();

    Shared<SlotEngine> slotEngine;
    Shared<PayTable> payTable;
    int64_t multiplier = 1;
    /// The multiplier of the amounts in the win messages.
    int64_t lastOutcomeDisplayMultiplier = 1;
    bool isPlayingOutcomeAnimSoundsThisSpin = true;
    /// An entry for each rollup in progress, which turns false when its counting is over. Any entry blocks spins.
    List<bool> rollupsRunning;
    Shared<RuxoCoroutine> rollupRoutine;
    Shared<RuxoCoroutine> tumbleRoutine;

protected:
    void update() override { checkPreWinTimeout(); }

private:
    /// The base game and then the free-spin game, as far as they exist.
    static List<Ref<ReelGame>> runningGames();
    List<Ref<OutcomeDisplayBaseModule>> displayModules() const;
    Ref<OutcomeDisplayBaseModule> moduleFor(const Shared<SlotOutcome>& win) const;
    void takeOutcome(const Shared<SlotOutcome>& rootOutcome);
    /// Puts the wins in the order of their showing: the pre-win, the scatters, the rest.
    void sortWins();
    /// The pre-win is the best win of a major symbol, unless a later minor one pays more.
    void considerForPreWin(const Shared<SlotOutcome>& win);
    void beginLoop();
    void playPreWinSounds() const;
    /// A pre-win that stayed set would block the spin, and start a second rollup when it was shown.
    void skipToRollup();
    /// Past the last win, autospin ends the loop and any other spin begins it again.
    void showLoopedWin(int index);
    static void letTumbleGameAnimate();
    bool isSkippingPayBoxes() const;
    void releaseSpinIfFree();
    int64_t payoutOf(const Shared<SlotOutcome>& win);
    /// The games on screen whose steps add up to one payout.
    static List<Ref<ReelGame>> gamesThatCarryOver();
    /// Keeps the payout for the spin's next step, and gives the amount from which this step counts.
    static int64_t carryOver(int64_t payout);
    int64_t takeProgressivePayout() const;
    /// It waits for the last respin, except in a cascade.
    static bool isBigWin(int64_t payout);
    static void reportWinAchievements(int64_t payout);
    Shared<RuxoCoroutine> startCounting(int64_t rollupStart, int64_t rollupEnd, bool shouldBigWin);

    Ref<ScatterOutcomeDisplayModule> _scatterModule;
    Ref<PaylineOutcomeDisplayModule> _paylineModule;
    Ref<ClusterOutcomeDisplayModule> _clusterModule;

    GenericDelegate _spinBlockReleaseDelegate;
    RollupDelegate _payoutDelegate;
    RollupEndDelegate _endRollupDelegate;
    RollupDelegate _retriggerDelegate;
    BigWinDelegate _bigWinNotificationCallback;
    BonusPoolCoroutine _bonusPoolCoroutine;
    TumbleOutcomeCoroutine _tumbleOutcomeCoroutine;

    DisplayState _state = DisplayState::Off;
    Shared<SlotOutcome> _rootOutcome;
    List<Shared<SlotOutcome>> _subOutcomes;
    List<Shared<SlotOutcome>> _loopedOutcomes;
    int _outcomeIndex = -1;
    int64_t _basePayout = 0;
    bool basePayoutCached = false;
    bool _shouldShowPaylineCascade = false;
    bool _isAutoSpinMode = false;
    bool _hasBonusGame = false;

    /// The win that is shown once before the rollup starts.
    Shared<SlotOutcome> preWinShowOutcome;
    bool isWaitingOnPreWin = false;
    float prewinTimeoutTimestamp = 0;
};

} // namespace casino
