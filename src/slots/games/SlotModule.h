#pragma once

#include "platform/math/Color.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"
#include "slots/data/PayTable.h"
#include "slots/data/SlotTypes.h"

namespace casino {

class ReelGame;
class SlotOutcome;
class SlotReel;
class SlotSymbol;
class SpinReel;
class SymbolAnimator;

/// A feature of a machine. It sits on the reel game's own object and acts at the hooks that it overrides.
///
/// A hook is a test and an action, which runs when the test says yes. docs/reel-games.md has the order in which a spin
/// reaches them.
class SlotModule : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<SlotModule>& type);

    // Start and end of the game.
    virtual bool needsToExecuteOnSlotGameStartedNoCoroutine(const Shared<JSON>& reelSetDataJson) { return false; }
    virtual void executeOnSlotGameStartedNoCoroutine(const Shared<JSON>& reelSetDataJson) {}
    virtual bool needsToExecuteOnSlotGameStarted(const Shared<JSON>& reelSetDataJson) { return false; }
    virtual Routine executeOnSlotGameStarted(Shared<JSON> reelSetDataJson) { return {}; }
    /// These run side by side, behind the loading screen.
    virtual bool needsToExecuteOnBaseGameLoad(const Shared<JSON>& slotGameStartedData) { return false; }
    virtual Routine executeOnBaseGameLoad(Shared<JSON> slotGameStartedData) { return {}; }
    virtual bool needsToExecuteAfterLoadingScreenHidden() { return false; }
    virtual Routine executeAfterLoadingScreenHidden() { return {}; }
    virtual bool needsToExecuteOnWagerChange(int64_t currentWager) { return false; }
    virtual void executeOnWagerChange(int64_t currentWager) {}
    /// The end of a series of free spins.
    virtual bool needsToExecuteOnGameEnd() { return false; }
    virtual Routine executeOnGameEnd() { return {}; }

    // The start of a spin.
    virtual bool isCurrentlySpinBlocking() { return false; }
    virtual bool needsToExecuteOnPreSpin() { return false; }
    virtual Routine executeOnPreSpin() { return {}; }
    virtual bool needsToExecuteOnPreSpinNoCoroutine() { return false; }
    virtual void executeOnPreSpinNoCoroutine() {}
    virtual bool needsToExecuteOnBeginRollback(const Shared<SlotReel>& reel) { return false; }
    virtual Routine executeOnBeginRollback(Shared<SlotReel> reel) { return {}; }
    virtual bool needsToExecuteOnReelsSpinning() { return false; }
    virtual Routine executeOnReelsSpinning() { return {}; }

    // The reels stop.
    /// The outcome is known, and no reel has been given its stop yet.
    virtual bool needsToExecutePreReelsStopSpinning() { return false; }
    virtual Routine executePreReelsStopSpinning() { return {}; }
    /// Seconds that are added to the wait before the reel stops.
    virtual float getDelaySpecificReelStop(const Shared<SlotReel>& stopReel) { return 0; }
    virtual bool shouldReplaceDelaySpecificReelStop(const Shared<SlotReel>& stopReel) { return false; }
    virtual float getReplaceDelaySpecificReelStop(const Shared<SlotReel>& stopReel) { return 0; }
    /// Drops the engine's own 0.2 seconds between stops.
    virtual bool shouldIgnoreMagicReelStopTiming() { return false; }
    virtual bool needsToExecuteOnSpecificReelStopping(const Shared<SlotReel>& stoppingReel) { return false; }
    virtual void executeOnSpecificReelStopping(const Shared<SlotReel>& stoppingReel) {}
    virtual bool needsToExecuteOnReelEndRollback(const Shared<SlotReel>& reel) { return false; }
    virtual Routine executeOnReelEndRollback(Shared<SlotReel> reel) { return {}; }
    /// Counts the hit in the engine's place.
    virtual bool needsToExecuteOnBonusHitsIncrement() { return false; }
    virtual void executeOnBonusHitsIncrement(int reelID) {}
    virtual bool needsToExecuteOnSpinEnding(const Shared<SlotReel>& stoppedReel) { return false; }
    virtual void executeOnSpinEnding(const Shared<SlotReel>& stoppedReel) {}
    virtual bool needsToExecuteOnSpecificReelStop(const Shared<SlotReel>& stoppedReel) { return false; }
    virtual Routine executeOnSpecificReelStop(Shared<SlotReel> stoppedReel) { return {}; }
    /// All reels rest, and nothing of the outcome has been shown yet.
    virtual bool needsToExecuteOnReelsStoppedCallback() { return false; }
    virtual Routine executeOnReelsStoppedCallback() { return {}; }
    /// A sliding machine's front reels then stay before their old columns until this module slides them across.
    virtual bool slidesFrontReelsIntoPlace() { return false; }
    virtual bool needsToExecuteOnReelsSlidingCallback() { return false; }
    virtual Routine executeOnReelsSlidingCallback() { return {}; }
    virtual bool needsToExecuteOnReelsSlidingEnded() { return false; }
    virtual Routine executeOnReelsSlidingEnded() { return {}; }

    // Anticipation. A yes replaces what the engine would do, except for the landing sound's hook.
    virtual bool needsToGetFeatureAnicipationNameFromModule() { return false; }
    virtual std::string getFeatureAnticipationNameFromModule() { return {}; }
    virtual bool needsToPlayReelAnticipationEffectFromModule(const Shared<SlotReel>& stoppedReel) { return false; }
    virtual void playReelAnticipationEffectFromModule(
        const Shared<SlotReel>& stoppedReel, const LayeredAnticipationTriggers& anticipationTriggers)
    {
    }
    virtual bool needsToHideReelAnticipationEffectFromModule(const Shared<SpinReel>& stoppedReel) { return false; }
    virtual Routine hideReelAnticipationEffectFromModule(Shared<SpinReel> stoppedReel) { return {}; }
    virtual bool needsToPlayReelAnticipationSoundFromModule() { return false; }
    virtual void playReelAnticipationSoundFromModule() {}
    virtual bool needsToExecuteOnPlayAnticipationSound(int stoppedReel, const AnticipationSymbols& anticipationSymbols,
        int bonusHits, bool bonusHit, bool scatterHit, bool twHIT, int layer)
    {
        return false;
    }
    virtual Routine executeOnPlayAnticipationSound(int stoppedReel, AnticipationSymbols anticipationSymbols,
        int bonusHits, bool bonusHit, bool scatterHit, bool twHIT, int layer)
    {
        return {};
    }
    virtual bool needsToExecuteForSymbolAnticipation(const Shared<SlotSymbol>& symbol) { return false; }
    virtual void executeForSymbolAnticipation(const Shared<SlotSymbol>& symbol) {}

    // Symbols.
    virtual bool needsToExecuteAfterSymbolSetup(const Shared<SlotSymbol>& symbol) { return false; }
    virtual void executeAfterSymbolSetup(const Shared<SlotSymbol>& symbol) {}
    virtual bool needsToExecuteAfterSymbolSplit() { return false; }
    virtual void executeAfterSymbolSplit(const Shared<SlotSymbol>& splittableSymbol) {}
    virtual bool needsToExecuteAfterSymbolAnimation() { return false; }
    virtual Routine executeAfterSymbolAnimation(Shared<SlotSymbol> symbol) { return {}; }
    virtual bool needsToExecuteOnReleaseSymbolInstance() { return false; }
    virtual void executeOnReleaseSymbolInstance(const Ref<SymbolAnimator>& animator) {}
    /// Makes the symbol sticky in the game's place.
    virtual bool needsToExecuteOnChangeSymbolToSticky() { return false; }
    virtual Routine executeOnChangeSymbolToSticky(Shared<SlotSymbol> symbol, std::string name) { return {}; }

    // Respins and cascades.
    /// The respin does not wait for this one.
    virtual bool needsToExecuteOnReevaluationSpinStart() { return false; }
    virtual Routine executeOnReevaluationSpinStart() { return {}; }
    /// Started as each respin starts, while it still counts among those remaining.
    virtual bool needsToExecuteOnReevaluationSpinStartSync() { return false; }
    virtual Routine executeOnReevaluationSpinStartSync() { return {}; }
    /// The respin's reels have stopped and its wins are about to show.
    virtual bool needsToExecuteOnReevaluationSpinEnd() { return false; }
    virtual void executeOnReevaluationSpinEnd() {}
    virtual bool needsToExecuteOnReevaluationReelsStoppedCallback() { return false; }
    virtual Routine executeOnReevaluationReelsStoppedCallback() { return {}; }
    virtual bool needsToExecuteOnPloppingFinished() { return false; }
    virtual Routine executeOnPloppingFinished(Shared<JSON> currentTumbleOutcome, bool useTumble) { return {}; }
    virtual bool needsToCleanUpWinningSymbolsInTumbleReel() { return false; }
    virtual Routine cleanUpWinningSymbolsInTumbleReel(Shared<SlotSymbol> symbol) { return {}; }
    virtual bool needsToTumbleSymbolFromModule() { return false; }
    virtual Routine tumbleSymbolFromModule(Shared<SlotSymbol> symbol, float offset) { return {}; }

    // Wins.
    virtual bool needsToExecutePreShowNonBonusOutcomes() { return false; }
    virtual void executePreShowNonBonusOutcomes() {}
    virtual bool needsToExecuteOnPaylineDisplay() { return false; }
    virtual Routine executeOnPaylineDisplay(Shared<SlotOutcome> outcome, PayTable::LineWin lineWin, Color paylineColor)
    {
        return {};
    }
    virtual bool needsToExecuteOnPaylineHide() { return false; }
    virtual Routine executeOnPaylineHide() { return {}; }
    /// The rollup has just begun.
    virtual bool needsToExecuteOnPaylines() { return false; }
    virtual void executeOnPaylinesCallback(bool winsShown, const Shared<RuxoCoroutine>& rollupCoroutine) {}
    virtual bool needsToExecuteOnStartPayoutRollupEnd() { return false; }
    virtual Routine executeOnStartPayoutRollupEnd() { return {}; }
    /// Also after a spin that had nothing to show.
    virtual bool needsToExecuteAfterPaylines() { return false; }
    virtual Routine executeAfterPaylinesCallback(bool winsShown);
    virtual bool needsToExecuteDuringContinueWhenReady() { return false; }
    virtual Routine executeDuringContinueWhenReady() { return {}; }

    // The sounds of wins. The first module that says yes to a rollup test decides.
    virtual bool needsToExecuteRollupSoundOverride() { return false; }
    virtual std::string executeRollupSoundOverride(int64_t payout) { return {}; }
    virtual bool needsToExecuteRollupTermSoundOverride() { return false; }
    virtual std::string executeRollupTermSoundOverride() { return {}; }
    virtual bool needsToExecuteRollupSoundLengthOverride() { return false; }
    virtual float executeRollupSoundLengthOverride(const std::string& soundKey);
    /// Once any module has said yes to one of the last three tests, the action is called on all modules.
    virtual bool needsToOverridePaylineSounds(const List<Shared<SlotSymbol>>& slotSymbols) { return false; }
    virtual void executeOverridePaylineSounds(const List<Shared<SlotSymbol>>& slotSymbols) {}
    virtual bool needsToOverridePaylineSounds(const std::string& symbolName) { return false; }
    virtual void executeOverridePaylineSounds(const std::string& symbolName) {}
    virtual bool needsToPlaySymbolSoundOnAnimateOutcome(const Shared<SlotSymbol>& symbol) { return false; }
    virtual void executePlaySymbolSoundOnAnimateOutcome(const Shared<SlotSymbol>& symbol) {}

    // Big wins.
    virtual bool shouldDelayBigWin() { return false; }
    virtual bool needsToExecuteOnPreBigWin() { return false; }
    virtual Routine executeOnPreBigWin() { return {}; }
    virtual bool needsToOverrideBigWinSounds() { return false; }
    virtual void overrideBigWinSounds() {}
    /// The base game goes no further after this one, until the big win has ended.
    virtual bool needsToTriggerBigWinBeforeSpinEnd() { return false; }
    virtual Routine executeTriggerBigWinBeforeSpinEnd() { return {}; }
    virtual bool needsToExecuteOnBigWinEnd() { return false; }
    virtual void executeOnExecuteOnBigWinEnd() {}
    virtual bool willHandleBigWinEndDialogs() { return false; }

    // Bonus games.
    /// A yes obliges the module to create and start it.
    virtual bool needsToLetModuleCreateBonusGame() { return false; }
    virtual bool needsToExecuteOnPreBonusGameCreated() { return false; }
    virtual Routine executeOnPreBonusGameCreated() { return {}; }
    virtual bool needsToExecutePlayBonusAcquiredEffectsOverride() { return false; }
    virtual Routine executePlayBonusAcquiredEffectsOverride() { return {}; }
    virtual bool needsToLetModulePlayPortalRevealSounds() { return false; }
    virtual Routine executeOnPlayPortalRevealSounds(Shared<SlotOutcome> outcome) { return {}; }
    virtual bool needsToLetModulePlayPortalTransitionSounds() { return false; }
    virtual Routine executeOnPlayPortalTransitionSounds(Shared<SlotOutcome> outcome) { return {}; }
    /// The payout with which a bonus begins. The last module that says yes decides.
    virtual bool needsToGetCarryoverWinnings() { return false; }
    virtual int64_t executeGetCarryoverWinnings() { return 0; }
    virtual bool needsToExecuteOnBonusGameEnded() { return false; }
    virtual Routine executeOnBonusGameEnded() { return {}; }
    /// A yes obliges the module to show the spin's other wins after the bonus.
    virtual bool needsToLetModuleTransitionBeforePaylines() { return false; }

    /// Before the base game starts a free-spin bonus that it has won, waited for.
    virtual bool needsToExecuteOnPlayBonusSymbolsAnimation() { return false; }
    virtual Routine executeOnPlayBonusSymbolsAnimation() { return {}; }
    // Some modules override these, but nothing calls them.
    virtual bool needsToExecuteOnBonusGameCreatedSync();
    virtual Routine executeOnBonusGameCreatedSync();
    virtual bool needsToExecuteOnBonusGameEndedSync();
    virtual Routine executeOnBonusGameEndedSync();
    /// Whether the game connects this module's synchronised end of a bonus, where the normal spin panel comes back;
    /// for every other module that pair stays unconnected.
    virtual bool isConnectedToBonusGameEndedSync() const { return false; }
    virtual bool needsToExecuteOnSpecificReelNudging(const Shared<SlotReel>& reel) { return false; }
    virtual Routine executeOnSpecificReelNudging(Shared<SlotReel> reel) { return {}; }
    virtual bool needsToExecuteOnSymbolPositionChanged() { return false; }
    virtual void OnSymbolPositionChanged(
        float symbolNormalizedPosY, int reelIndex, const Ref<SymbolAnimator>& symbolAnimator)
    {
    }
    virtual bool needsToExecuteBeforeFreeSpinsIsShown() { return false; }
    virtual Routine executeBeforeFreeSpinsIsShown() { return {}; }
    virtual bool needsToExecuteOnSymbolAnimatorsOnOff() { return false; }
    virtual Routine executeOnSymbolAnimatorsOnOff(
        Ref<SymbolAnimator> symbolAnimator, bool shouldPlay, std::string animationState)
    {
        return {};
    }

    Ref<ReelGame> reelGame;
    bool freeSpinGameRequired = false;

protected:
    /// A module that has its own calls this one first.
    void onCreate() override;
};

} // namespace casino
