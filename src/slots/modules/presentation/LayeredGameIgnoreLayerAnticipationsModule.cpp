/*
 * Clears the anticipation flag on the reels of layer 1 when the slot game starts. It does not set
 * the flag back.
 */
#include "slots/modules/presentation/LayeredGameIgnoreLayerAnticipationsModule.h"

#include "platform/templates/Description.h"
#include "slots/engine/layers/ReelLayer.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/games/layered/LayeredSlotBaseGame.h"

namespace casino {

REGISTER_COMPONENT(LayeredGameIgnoreLayerAnticipationsModule, SlotModule);

void LayeredGameIgnoreLayerAnticipationsModule::executeOnSlotGameStartedNoCoroutine(const Shared<JSON>&)
{
    ignoreAnticipationEffectsOnLayer(1);
}

void LayeredGameIgnoreLayerAnticipationsModule::ignoreAnticipationEffectsOnLayer(int layerIndex)
{
    // On a game of another type the cast gives null, and the mistake is logged instead of
    // followed.
    const auto layered = reelGame.as<LayeredSlotBaseGame>();
    if (!layered) {
        logError("LayeredGameIgnoreLayerAnticipationsModule belongs on a layered base game.");
        return;
    }
    // A machine with a single layer has no index 1, so it is left alone without a message.
    if (!layered->reelLayers.hasIndex(layerIndex))
        return;
    for (const Shared<SlotReel>& reel : layered->reelLayers[layerIndex]->getReelArray())
        reel->shouldPlayAnticipateEffect = false;
}

} // namespace casino
