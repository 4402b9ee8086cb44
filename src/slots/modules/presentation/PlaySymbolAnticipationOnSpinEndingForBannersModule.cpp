/*
 * Puts a gate in front of the base class's anticipation: a reel is noted when it plays, and is
 * refused from then on. Nothing here empties the set.
 */
#include "slots/modules/presentation/PlaySymbolAnticipationOnSpinEndingForBannersModule.h"

#include "platform/templates/Description.h"
#include "slots/engine/reels/SlotReel.h"

namespace casino {

REGISTER_COMPONENT(PlaySymbolAnticipationOnSpinEndingForBannersModule, PlaySymbolAnticipatonOnSpinEndingModule);

bool PlaySymbolAnticipationOnSpinEndingForBannersModule::needsToExecuteOnSpinEnding(const Shared<SlotReel>& stoppedReel)
{
    // Reel id 1 is kept as index 0, and both methods must convert alike. A reel refused only by
    // the base stays eligible for later spins.
    return !bannersRevealedOnReels.contains(stoppedReel->reelID - 1)
        && PlaySymbolAnticipatonOnSpinEndingModule::needsToExecuteOnSpinEnding(stoppedReel);
}

void PlaySymbolAnticipationOnSpinEndingForBannersModule::executeOnSpinEnding(const Shared<SlotReel>& stoppedReel)
{
    bannersRevealedOnReels.insert(stoppedReel->reelID - 1);
    PlaySymbolAnticipatonOnSpinEndingModule::executeOnSpinEnding(stoppedReel);
}

} // namespace casino
