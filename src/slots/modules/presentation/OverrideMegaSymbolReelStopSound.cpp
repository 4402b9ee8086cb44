/*
 * Sets the stop sound of a reel while it is stopping, from the symbols about to land on it. One
 * mode judges each reel alone and wants it filled with large symbol parts. The other looks at
 * layer 1, mutes its reels and lets a single reel speak for the whole layer.
 */
#include "slots/modules/presentation/OverrideMegaSymbolReelStopSound.h"

#include "media/audio/Audio.h"
#include "platform/templates/Description.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/ReelGame.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(OverrideMegaSymbolReelStopSound, SlotModule);

namespace {

/// The blank of the overlay's reels.
constexpr const char* OVERLAY_BLANK = "BL";

} // namespace

void OverrideMegaSymbolReelStopSound::describe(Description<OverrideMegaSymbolReelStopSound>& type)
{
    type.field("doesNotOverlayAndMustFillReel", &OverrideMegaSymbolReelStopSound::doesNotOverlayAndMustFillReel);
}

void OverrideMegaSymbolReelStopSound::executeOnSpecificReelStopping(const Shared<SlotReel>& stoppingReel)
{
    const List<std::string> landing = stoppingReel->getFinalReelStopsSymbolNames();
    const bool isFreeSpins = reelGame->isFreeSpinGame();
    if (doesNotOverlayAndMustFillReel) {
        const bool isFilled = std::ranges::all_of(
            landing, [](const std::string& name) { return SlotSymbol::isLargeSymbolPartFromName(name); });
        // Written at each stop, filled or not, so that a fanfare from an earlier spin does not
        // stay on the reel.
        stoppingReel->reelStopSoundOverride =
            isFilled ? Audio::soundMap(isFreeSpins ? FREESPIN_BIG_SYMBOL_LANDS_KEY : BIG_SYMBOL_LANDS_KEY) : "";
        return;
    }
    if (stoppingReel->layer != 1)
        return;
    // Muted first, since the flag may still be on from an earlier spin.
    stoppingReel->shouldPlayReelStopSound = false;
    // Just reel ID 2 goes further, which keeps a symbol spanning several reels to one fanfare.
    if (stoppingReel->reelID != 2)
        return;
    stoppingReel->reelStopSoundOverride =
        Audio::soundMap(isFreeSpins ? MEGA_SYMBOL_LAND_SOUND_FREESPINS_KEY : MEGA_SYMBOL_LAND_SOUND_BASE_GAME_KEY);
    // One name other than the blank is enough: "BL", "M1", "BL" turns the sound on, while three
    // blanks leave the reel muted.
    if (std::ranges::any_of(landing, [](const std::string& name) { return name != OVERLAY_BLANK; }))
        stoppingReel->shouldPlayReelStopSound = true;
}

} // namespace casino
