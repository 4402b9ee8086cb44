/*
 * Gives the shared sticky respins module this game's sounds by overwriting its sound fields at
 * creation; the respins themselves run in the base class.
 */
#include "games/moon01/Moon01SCSymbolModule.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(Moon01SCSymbolModule, AlignedReelsStickyRespinsModule);

void Moon01SCSymbolModule::onCreate()
{
    // The base goes first, so that the names assigned below are the last ones written and no
    // default set during its onCreate can replace them.
    AlignedReelsStickyRespinsModule::onCreate();
    SYMBOL_CYCLE_SOUND = "ScatterSelectFaceWhooshMoonpies";
    SYMBOL_SELECTED_SOUND = "ScatterSelectFaceDingMoonpies";
    PAYTABLE_SLIDE_SOUND = "ScatterPayTableEnterMoonpies";
    PAYTABLE_EXIT_SOUND = "ScatterWildPayTableExitsMoonpies";
    ADVANCE_COUNTER_SOUND = "ScatterWildAdvanceCounterHitMoonpies";
    SC_SYMBOLS_LAND = "ScatterWildLandsMoonpies";
    MATCHED_SYMBOL_LOCKS_SOUND.clear();
    MATCHED_SYMBOL_LOCKS_SOUND_DELAY = 0.366f;
    RESPIN_MUSIC = "ScatterBgMoonpies";
    GAME_END_SOUND = "ScatterEndMoonpies";
    GAME_END_VO_SOUND = "ScatterEndVOMoonpies";
    SPARKLE_TRAVEL_SOUND = "SparklyWhooshDown1";
    SPARKLE_LAND_SOUND = "ScatterWildPayWinArriveMoonpies";
    M1_SOUND = "CMLookoutChocolateMoonpie";
    M2_SOUND = "BMLookoutBananaMoonpie";
    M3_SOUND = "SMLookOutStrawberryMoonpie";
}

} // namespace casino
