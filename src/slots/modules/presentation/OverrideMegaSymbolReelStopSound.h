#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

/// Gives the landing of a mega or big symbol its own fanfare in place of the reel's stop sound: once a spin from the
/// overlay of mega symbols, or for each reel that one big symbol fills.
class OverrideMegaSymbolReelStopSound : public SlotModule {
public:
    static void describe(Description<OverrideMegaSymbolReelStopSound>& type);

    bool needsToExecuteOnSpecificReelStopping(const Shared<SlotReel>& stoppingReel) override { return true; }
    void executeOnSpecificReelStopping(const Shared<SlotReel>& stoppingReel) override;

    bool doesNotOverlayAndMustFillReel = false;
    std::string MEGA_SYMBOL_LAND_SOUND_BASE_GAME_KEY = "overlay_mega_symbol_fanfare_base";
    std::string MEGA_SYMBOL_LAND_SOUND_FREESPINS_KEY = "overlay_mega_symbol_fanfare_freespin";
    std::string BIG_SYMBOL_LANDS_KEY = "big_symbol_lands";
    std::string FREESPIN_BIG_SYMBOL_LANDS_KEY = "freespin_big_symbol_lands";
};

} // namespace casino
