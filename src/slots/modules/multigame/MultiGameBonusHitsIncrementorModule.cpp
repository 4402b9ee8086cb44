/*
 * Overwrites the engine's bonus-hit count at each hit, using a counter cleared before every spin.
 */
#include "slots/modules/multigame/MultiGameBonusHitsIncrementorModule.h"

#include "platform/templates/Description.h"
#include "slots/engine/SlotEngine.h"
#include "slots/games/ReelGame.h"

namespace casino {

REGISTER_COMPONENT(MultiGameBonusHitsIncrementorModule, SlotModule);

void MultiGameBonusHitsIncrementorModule::executeOnBonusHitsIncrement(int reelID)
{
    int& bonusHits = reelGame->engine->bonusHits;
    if (reelID == 1) {
        bonusHits = 1;
    } else if (reelID == 3) {
        bonusHits = 2;
    } else {
        // The counter is raised after use, so such hits give 3, then 4, then 5.
        bonusHits = 3 + totalBonusGames;
        ++totalBonusGames;
    }
}

} // namespace casino
