#pragma once

#include "slots/data/mutations/StandardMutation.h"
#include "slots/games/SlotModule.h"

namespace casino {

/// Plays a symbol's anticipation wherever it lands, as each reel stops, whether or not the engine made that reel an
/// anticipation reel. A cell that a mutation has made sticky keeps still.
class PlaySymbolAnticipatonOnReelStopModule : public SlotModule {
public:
    static void describe(Description<PlaySymbolAnticipatonOnReelStopModule>& type);

    bool needsToExecuteOnSpecificReelStop(const Shared<SlotReel>& stoppedReel) override
    {
        return !shouldExecuteOnEndRollback;
    }
    Routine executeOnSpecificReelStop(Shared<SlotReel> stoppedReel) override;
    bool needsToExecuteOnReelsStoppedCallback() override { return true; }
    Routine executeOnReelsStoppedCallback() override;
    bool needsToExecuteOnReelEndRollback(const Shared<SlotReel>& reel) override { return shouldExecuteOnEndRollback; }
    Routine executeOnReelEndRollback(Shared<SlotReel> reel) override;

    virtual void onAnticipationAnimationDone(Shared<SlotSymbol> symbol);
    /// The name that the symbol shows while it plays.
    virtual std::string getSymbolMutateName(const Shared<SlotReel>& reel, const std::string& serverName);

    std::string symbolToAnimate;
    bool includeMegaSymbols = false;
    bool shouldBlockNextSpin = false;
    std::string symbolLandSoundKey;
    bool shouldExecuteOnEndRollback = false;
    List<StandardMutation::ReplacementCell> stickiesList;
    int numberOfPlayingAnticipationAnimations = 0;

protected:
    void handleSymbolAnticipations(const Shared<SlotReel>& reel);
    bool isBehindSticky(const SlotReel& reel, int visibleIndex) const;
};

} // namespace casino
