/*
 * Adapts the layered base game to four games of five reels by setting the order of the reel stops
 * and where mutations are read from.
 */
#include "games/rhw02/Rhw02.h"

#include "platform/templates/Description.h"
#include "slots/data/SlotOutcome.h"
#include "slots/data/mutations/MutationManager.h"

namespace casino {

REGISTER_COMPONENT(Rhw02, MultiSlotBaseGame);

void Rhw02::describe(Description<Rhw02>&) {}

void Rhw02::setReelStopOrder()
{
    stopOrder.clear();
    // Builds 20 stops of one reel each: reels 0 to 4 of layer 0, then reel 0 of layer 1, and so
    // on.
    for (int layer = 0; layer < GAMES; ++layer) {
        for (int reel = 0; reel < REELS_PER_GAME; ++reel)
            stopOrder.push_back({{reel, 0, layer}});
    }
}

void Rhw02::setOutcome(const Shared<SlotOutcome>& nextOutcome)
{
    MultiSlotBaseGame::setOutcome(nextOutcome);
    // This machine's server sends its mutations among the reevaluations.
    if (!mutationManager->isLingering)
        mutationManager->mutations.clear();
    // Must follow the clearing above, or the mutations just read would be wiped.
    mutationManager->setMutationsFromOutcome(nextOutcome->getJsonObject(), true);
}

Routine Rhw02::finishLoading(Shared<JSON> slotGameStartedData)
{
    co_yield StartCoroutine(MultiSlotBaseGame::finishLoading(slotGameStartedData));
}

} // namespace casino
