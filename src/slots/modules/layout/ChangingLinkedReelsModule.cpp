/*
 * Prepares the reels for a free spin with linked reels by peeking at its outcome before the spin.
 * The needsTo check stores the linked reel numbers, and the pre-spin routine relies on that list
 * to choose a frame, place it at a marker and show it. It then peeks at the same source again for
 * the strips and hands them to the reels. The check must therefore run before the routine on each
 * spin.
 */
#include "slots/modules/layout/ChangingLinkedReelsModule.h"

#include "media/audio/Audio.h"
#include "platform/base/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "slots/data/ReelStrip.h"
#include "slots/data/SlotOutcome.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/games/FreeSpinGame.h"

namespace casino {

REGISTER_COMPONENT(ChangingLinkedReelsModule, SlotModule);

void ChangingLinkedReelsModule::describe(Description<ChangingLinkedReelsModule>& type)
{
    type.field("linkedReelFrames", &ChangingLinkedReelsModule::linkedReelFrames)
        .field("reelMarkers", &ChangingLinkedReelsModule::reelMarkers);
}

Shared<SlotOutcome> ChangingLinkedReelsModule::nextFreeSpinOutcome(const Ref<ReelGame>& host)
{
    if (host && host->isFreeSpinGame())
        return host->peekNextOutcome();
    const Held<FreeSpinGame> freeSpins = FreeSpinGame::instance();
    return freeSpins ? freeSpins->peekNextOutcome() : nullptr;
}

bool ChangingLinkedReelsModule::needsToExecuteOnPreSpin()
{
    const Shared<SlotOutcome> next = nextFreeSpinOutcome(reelGame);
    if (!next)
        return false;
    // The answer has a side effect: the list kept here is what executeOnPreSpin reads, and a yes
    // guarantees that it has a first element.
    linkedReelsData = next->getLinkedReelsAsArray();
    return !linkedReelsData.empty();
}

Routine ChangingLinkedReelsModule::executeOnPreSpin()
{
    const int linked = linkedReelsData.count();
    // Hidden ahead of the checks below, so an early exit does not leave the last spin's frame on
    // screen.
    if (visibleReelFrame)
        visibleReelFrame->setActive(false);
    // Frames are indexed by how many reels are linked, not by which: 3 linked reels use entry 3,
    // so the list needs at least 4 entries.
    if (linkedReelFrames.empty() || linked >= linkedReelFrames.count()) {
        logError("No reel frames defined for linked reels in ChangingLinkedReelsModule");
        co_return;
    }
    visibleReelFrame = linkedReelFrames[linked];
    if (!visibleReelFrame) {
        logError("The reel frame defined for linked reels in ChangingLinkedReelsModule is null for index: "
            + std::to_string(linked));
        co_return;
    }

    // The first linked reel's number is the marker's index.
    if (const int first = linkedReelsData.front(); reelMarkers.hasIndex(first) && reelMarkers[first]) {
        // The position is copied in world space but the scale is local, so the frame matches the
        // marker's size only if their parents are scaled alike.
        visibleReelFrame->transform()->setPosition(reelMarkers[first]->transform()->position());
        visibleReelFrame->transform()->setLocalScale(reelMarkers[first]->transform()->localScale());
    }
    Audio::tryToPlaySoundMap(LINKED_REEL_REVEAL_SOUND_KEY, 1);
    visibleReelFrame->setActive(true);

    const Shared<SlotOutcome> next = nextFreeSpinOutcome(reelGame);
    const OrderedMap<int, std::string> strips = next ? next->getReelStrips() : OrderedMap<int, std::string>();
    for (const Shared<SlotReel>& reel : reelGame->engine->getReelArray()) {
        // A reel that the outcome doesn't name falls back to the strip it already has. If that
        // leaves no strip at all, its symbols are not touched.
        Shared<ReelStrip> strip = reel->reelData ? reel->reelData->reelStrip : nullptr;
        if (const std::string* key = strips.find(reel->reelID))
            strip = ReelStrip::find(*key);
        if (strip)
            reel->updateSymbolList(strip, true);
    }
}

} // namespace casino
