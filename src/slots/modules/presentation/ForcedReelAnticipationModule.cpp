/*
 * Turns a stopping reel into an anticipation reel, with its sound, when a listed symbol lies close
 * to the stop on the reel's strip. Entries give the symbol and a window of offsets around the stop
 * index; reelIDs limits which reels are tested. The windows are put in order on enable, before the
 * search relies on them.
 */
#include "slots/modules/presentation/ForcedReelAnticipationModule.h"

#include "media/audio/Audio.h"
#include "platform/templates/Description.h"
#include "slots/data/ReelData.h"
#include "slots/data/ReelStrip.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/games/ReelGame.h"

#include <utility>

namespace casino {

REGISTER_COMPONENT(ForcedReelAnticipationModule, SlotModule);

void ForcedReelAnticipationModule::Entry::describe(Description<Entry>& type)
{
    type.field("symbolName", &Entry::symbolName)
        .field("minOffset", &Entry::minOffset)
        .field("maxOffset", &Entry::maxOffset)
        .field("range", &Entry::range);
}

void ForcedReelAnticipationModule::Entry::CalculateRange()
{
    // The search counts up from minOffset, so a reversed pair would find nothing: 2 and -1 become
    // -1 and 2, with a range of 3.
    if (minOffset > maxOffset)
        std::swap(minOffset, maxOffset);
    range = maxOffset - minOffset;
}

void ForcedReelAnticipationModule::describe(Description<ForcedReelAnticipationModule>& type)
{
    type.field("BN_ANTICIPATE_KEY", &ForcedReelAnticipationModule::BN_ANTICIPATE_KEY)
        .field("entries", &ForcedReelAnticipationModule::entries)
        .field("reelIDs", &ForcedReelAnticipationModule::reelIDs);
}

void ForcedReelAnticipationModule::onEnable()
{
    SlotModule::onEnable();
    for (Entry& entry : entries)
        entry.CalculateRange();
}

bool ForcedReelAnticipationModule::needsToExecuteOnSpecificReelStopping(const Shared<SlotReel>& stoppingReel)
{
    return reelIDs.contains(stoppingReel->reelID);
}

void ForcedReelAnticipationModule::executeOnSpecificReelStopping(const Shared<SlotReel>& stoppingReel)
{
    tryForceAnticipation(stoppingReel);
}

void ForcedReelAnticipationModule::tryForceAnticipation(const Shared<SlotReel>& reel)
{
    const Shared<ReelStrip> strip = reel->reelData ? reel->reelData->reelStrip : nullptr;
    if (!strip || strip->symbols.empty())
        return;
    const int length = strip->symbols.count();
    const int stop = reelGame->engine->getStopIndexForReel(reel);
    for (const Entry& entry : entries) {
        for (int offset = entry.minOffset; offset <= entry.maxOffset; ++offset) {
            // Wraps round the strip at both ends; the added length is needed because % keeps the
            // sign in C++. On 30 symbols, stop 1 with offset -3 gives 28, and stop 29 with offset
            // 2 gives 1.
            const int index = ((stop + offset) % length + length) % length;
            if (strip->symbols[index] == entry.symbolName) {
                reel->setAnticipationReel(true);
                Audio::play(Audio::soundMap(BN_ANTICIPATE_KEY));
                break;
            }
        }
    }
}

} // namespace casino
