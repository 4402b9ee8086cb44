/*
 * Swaps the sound names of the sticky respins for this machine's set and leaves the respin
 * behaviour itself to the base module.
 */
#include "games/rhw01/Rhw01SCSymbolModule.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(Rhw01SCSymbolModule, AlignedReelsStickyRespinsModule);

void Rhw01SCSymbolModule::onCreate()
{
    // The base goes first, so that any names it sets are replaced by the ones below and not the
    // other way round.
    AlignedReelsStickyRespinsModule::onCreate();
    SYMBOL_CYCLE_SOUND = "ScatterSelectFaceWhooshRedezer";
    SYMBOL_SELECTED_SOUND = "ScatterSelectFaceDingRedezer";
    PAYTABLE_SLIDE_SOUND = "ScatterPayTableEnterRedezer";
    PAYTABLE_EXIT_SOUND = "ScatterWildPayTableExits";
    ADVANCE_COUNTER_SOUND = "ScatterWildAdvanceCounterHitRedezer";
    SC_SYMBOLS_LAND = "ScatterWildLandsRedezer";
    RESPIN_MUSIC = "ScatterBgRedezer";
    GAME_END_SOUND = "ScatterWildPayTableFinalWinSparklyFlourish";
    GAME_END_VO_SOUND.clear();
    SPARKLE_TRAVEL_SOUND = "ScatterWildPayWinTravel";
    SPARKLE_LAND_SOUND = "ScatterWildPayWinArrive";
    M1_SOUND = "M1Redezer";
    M2_SOUND = "M2Redezer";
    M3_SOUND = "M3Redezer";
}

} // namespace casino
