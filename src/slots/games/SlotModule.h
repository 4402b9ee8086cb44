#pragma once

#include "core/routines/RuxoCoroutineBehaviour.h"
#include "slots/data/SlotTypes.h"

namespace casino {

class SlotReel;
class SlotSymbol;
class SpinReel;

/// A feature of a machine, which acts at the hooks that it overrides.
class SlotModule : public RuxoCoroutineBehaviour {
public:
    // TODO(reel games): bind to the reel game, and add the hooks that the engine does not walk.
    virtual float getDelaySpecificReelStop(const Shared<SlotReel>& reel) { return 0; }
    virtual bool shouldReplaceDelaySpecificReelStop(const Shared<SlotReel>& reel) { return false; }
    virtual float getReplaceDelaySpecificReelStop(const Shared<SlotReel>& reel) { return 0; }
    virtual bool shouldIgnoreMagicReelStopTiming() { return false; }
    virtual bool needsToPlayReelAnticipationEffectFromModule(const Shared<SlotReel>& reel) { return false; }
    virtual void playReelAnticipationEffectFromModule(
        const Shared<SlotReel>& reel, const LayeredAnticipationTriggers& anticipationTriggers)
    {
    }
    virtual bool needsToHideReelAnticipationEffectFromModule(const Shared<SpinReel>& reel) { return false; }
    virtual Routine hideReelAnticipationEffectFromModule(Shared<SpinReel> reel) { return {}; }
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
    virtual bool needsToExecuteOnSpinEnding(const Shared<SlotReel>& reel) { return false; }
    virtual void executeOnSpinEnding(const Shared<SlotReel>& reel) {}
    virtual bool needsToExecuteOnReelsSlidingCallback() { return false; }
    virtual Routine executeOnReelsSlidingCallback() { return {}; }
    virtual bool needsToExecuteOnReelsSlidingEnded() { return false; }
    virtual Routine executeOnReelsSlidingEnded() { return {}; }
    virtual bool needsToExecuteAfterSymbolSplit() { return false; }
    virtual void executeAfterSymbolSplit(const Shared<SlotSymbol>& symbol) {}
    virtual bool needsToExecuteAfterSymbolSetup(const Shared<SlotSymbol>& symbol) { return false; }
    virtual void executeAfterSymbolSetup(const Shared<SlotSymbol>& symbol) {}
    virtual bool needsToExecuteOnBonusHitsIncrement() { return false; }
    virtual void executeOnBonusHitsIncrement(int reelID) {}
    virtual bool needsToExecuteOnBeginRollback(const Shared<SlotReel>& reel) { return false; }
    virtual Routine executeOnBeginRollback(Shared<SlotReel> reel) { return {}; }
    virtual bool needsToExecuteOnReelEndRollback(const Shared<SlotReel>& reel) { return false; }
    virtual Routine executeOnReelEndRollback(Shared<SlotReel> reel) { return {}; }
    virtual bool needsToExecuteForSymbolAnticipation(const Shared<SlotSymbol>& symbol) { return false; }
    virtual void executeForSymbolAnticipation(const Shared<SlotSymbol>& symbol) {}
    virtual bool needsToExecuteAfterSymbolAnimation() { return false; }
    virtual Routine executeAfterSymbolAnimation(Shared<SlotSymbol> symbol) { return {}; }
    virtual bool needsToCleanUpWinningSymbolsInTumbleReel() { return false; }
    virtual Routine cleanUpWinningSymbolsInTumbleReel(Shared<SlotSymbol> symbol) { return {}; }
    virtual bool needsToTumbleSymbolFromModule() { return false; }
    virtual Routine tumbleSymbolFromModule(Shared<SlotSymbol> symbol, float offset) { return {}; }
};

} // namespace casino
