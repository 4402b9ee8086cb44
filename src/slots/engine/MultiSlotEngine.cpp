/*
 * Runs a machine whose games sit on separate reel layers and hands one outcome to all of them. The
 * outcome is taken first and passed to the layers next; anticipation marking and strip
 * installation follow, because both read what was taken. The per-layer sound map filled on the way
 * later decides which landing reels are heard.
 */
#include "slots/engine/MultiSlotEngine.h"

#include "slots/data/SlotOutcome.h"

#include <algorithm>

namespace casino {

SlotEngine::Reels MultiSlotEngine::getReelArray()
{
    if (reelLayers.empty()) {
        logError("reelLayers are not set, cannot get reelArray.");
        return {};
    }
    return reelLayers.front()->getReelArray();
}

SlotEngine::Symbols MultiSlotEngine::getVisibleSymbolsAt(int reelID, int layer)
{
    // A layer below BASE_LAYER is raised to it, so the default of -1 reads the base layer.
    return LayeredSlotEngine::getVisibleSymbolsAt(reelID, std::max(layer, ReelLayer::BASE_LAYER));
}

Shared<ReelLayer> MultiSlotEngine::frontLayerAt(int, int) const
{
    return getReelLayerAt(ReelLayer::BASE_LAYER);
}

void MultiSlotEngine::setOutcome(const Shared<SlotOutcome>& nextOutcome)
{
    // An outcome that arrives before the state is Spinning is only stored here, and the stop is
    // left to a later call.
    updateReelsWithOutcome(nextOutcome);
    if (state == EState::Spinning)
        stopReels();
}

void MultiSlotEngine::updateReelsWithOutcome(const Shared<SlotOutcome>& nextOutcome)
{
    takeOutcome(nextOutcome);
    layeredAnticipationSounds = outcome->getReevaluationAnticipationSounds();

    if (reelLayers.count() > 1) {
        for (const auto& layer : reelLayers)
            layer->setReelInfo(outcome);
    } else {
        logError("reelLayers are not set properly, cannot set new Foreground reels..");
    }
    if (reelLayers.empty()) {
        logError("Layers == null, can't set new reel strips.");
        return;
    }

    // The layered pass only sets flags. The fallback also clears them, but on the front layer's
    // reels alone.
    if (!markLayeredAnticipationReels())
        markAnticipationReels(getReelArray());
    installReplacementStrips(getReelArray());
}

bool MultiSlotEngine::markLayeredAnticipationReels()
{
    bool didMark = false;
    for (const auto& [layer, reelNumbers] : layeredAnticipationSounds) {
        for (const int reelNumber : reelNumbers) {
            // Reel numbers count from 1 and lookups from 0, so number 3 means reelID 2 on that
            // layer. A reel that isn't found is skipped.
            if (const Shared<SlotReel> reel = findReelAt({reelNumber - 1, -1, layer})) {
                reel->setAnticipationReel(true);
                didMark = true;
            }
        }
    }
    return didMark;
}

void MultiSlotEngine::checkAnticipationEffect(const Shared<SlotReel>& stoppedReel)
{
    // The module hook is asked first, even for a reel that isn't flagged.
    if (playModuleAnticipationEffectOverride(stoppedReel) || !stoppedReel->shouldPlayAnticipateEffect)
        return;
    if (const AnticipationTriggers* triggers = layeredAnticipationTriggers.find(stoppedReel->layer))
        playTriggeredAnticipation(*triggers, stoppedReel);
}

void MultiSlotEngine::playAnticipationSound(int stoppedReel, bool bonusHit, bool scatterHit, bool twHIT, int layer)
{
    if (layeredAnticipationSounds.empty()) {
        LayeredSlotEngine::playAnticipationSound(stoppedReel, bonusHit, scatterHit, twHIT, layer);
        return;
    }
    for (const int reelNumber : layeredAnticipationSounds.valueOr(layer)) {
        if (reelNumber == stoppedReel + 1)
            playLandingFanfares(bonusHit, scatterHit, twHIT);
    }
}

} // namespace casino
