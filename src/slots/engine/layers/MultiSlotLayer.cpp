/*
 * Takes each game's stops from the outcome's first reevaluation, after the base class has stored
 * the ordinary ones, which stay if there are no reevaluations.
 */
#include "slots/engine/layers/MultiSlotLayer.h"

#include "app/GameState.h"
#include "core/json/JSON.h"
#include "platform/base/Format.h"
#include "slots/data/SlotOutcome.h"

namespace casino {

MultiSlotLayer::MultiSlotLayer(const Shared<ReelLayer>& other)
{
    logInfo("MultiSlotLayer Copy Constructor.");
    copySettingsOf(*other);
}

void MultiSlotLayer::setReelStops(const Shared<SlotOutcome>& outcome)
{
    ReelLayer::setReelStops(outcome);

    const List<Shared<JSON>> reevaluations = outcome->getArrayReevaluations();
    if (reevaluations.empty())
        return;

    if (!GameState::isDeprecatedMultiSlotBaseGame()) {
        const List<Shared<JSON>> games = reevaluations.front()->getJsonArray("games");
        if (games.hasIndex(layer))
            setStops(games[layer]->getIntArray("reel_stops"));
        else
            logError("MultiSlotLayer: the outcome has no game for layer " + toText(layer));
    } else if (layer != BASE_LAYER) {
        // The deprecated format has a key for each layer, so layer 2 reads "reel_stops.2"; the
        // base layer keeps what ReelLayer stored.
        setStops(reevaluations.front()->getIntArray("reel_stops." + toText(layer)));
    }
}

} // namespace casino
