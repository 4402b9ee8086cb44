/*
 * Gives the sticky respins of the parent class this machine's sounds and one sound delay, all set
 * once at creation; the respin logic stays in the parent.
 */
#include "games/tinkwell01/Tinkwell01SCSymbolModule.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(Tinkwell01SCSymbolModule, AlignedReelsStickyRespinsModule);

void Tinkwell01SCSymbolModule::onCreate()
{
    // The parent runs first, so that nothing it assigns during its own creation can replace the
    // names set below.
    AlignedReelsStickyRespinsModule::onCreate();
    SYMBOL_CYCLE_SOUND = "ScatterSelectFaceBeepTinkWell";
    SYMBOL_SELECTED_SOUND = "ScatterSelectFaceDingTinkWell";
    PAYTABLE_SLIDE_SOUND.clear();
    PAYTABLE_EXIT_SOUND.clear();
    ADVANCE_COUNTER_SOUND = "ScatterWildAdvanceCounterHitTinkWell";
    SC_SYMBOLS_LAND.clear();
    MATCHED_SYMBOL_LOCKS_SOUND = "ScatterWildPayWinArriveTinkWell";
    MATCHED_SYMBOL_LOCKS_SOUND_DELAY = 0.366f;
    RESPIN_MUSIC = "ScatterBgTinkWell";
    GAME_END_VO_SOUND.clear();
    SPARKLE_TRAVEL_SOUND = "ScatterTrailTravelsTinkWell";
    SPARKLE_LAND_SOUND = "ScatterSplashTinkWell";
    GAME_END_SOUND = "ScatterEndTinkWell";
    M1_SOUND.clear();
    M2_SOUND.clear();
    M3_SOUND.clear();
}

} // namespace casino
