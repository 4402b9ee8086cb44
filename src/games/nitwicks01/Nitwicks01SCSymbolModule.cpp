/*
 * Gives the shared sticky-respins module its sounds by overwriting inherited fields at creation;
 * the respin logic stays in the base.
 */
#include "games/nitwicks01/Nitwicks01SCSymbolModule.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(Nitwicks01SCSymbolModule, AlignedReelsStickyRespinsModule);

void Nitwicks01SCSymbolModule::onCreate()
{
    // The base goes first, so that whatever it sets on creation is replaced by the values below
    // and not the other way round.
    AlignedReelsStickyRespinsModule::onCreate();
    SYMBOL_CYCLE_SOUND = "ScatterSelectFaceWhooshNitwicks";
    SYMBOL_SELECTED_SOUND = "ScatterSelectFaceDingNitwicks";
    PAYTABLE_EXIT_SOUND = "ScatterWildPayTableExits";
    ADVANCE_COUNTER_SOUND = "ScatterWildAdvanceCounterHitNitwicks";
    SC_SYMBOLS_LAND = "ScatterWildLandsNitwicks";
    RESPIN_MUSIC = "ScatterBgNitwicks";
    GAME_END_SOUND = "ScatterWildPayTableFinalWinSparklyFlourish";
    // Cleared rather than replaced, so a voice name set by the base does not carry over.
    GAME_END_VO_SOUND.clear();
    SPARKLE_TRAVEL_SOUND = "SparklyWhooshDown1";
    SPARKLE_LAND_SOUND = "PiePickSplat";
    MATCHED_SYMBOL_LOCKS_SOUND = "ScatterHammersNitwicks";
    MATCHED_SYMBOL_LOCKS_SOUND_DELAY = 0.366f;
    M1_SOUND = "ScatterVOGrobb";
    M2_SOUND = "ScatterVOSprock";
    M3_SOUND = "ScatterVOMazzle";
}

} // namespace casino
