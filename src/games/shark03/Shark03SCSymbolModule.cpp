/*
 * Renames the sounds of the base class's respins and leaves their flow alone.
 */
#include "games/shark03/Shark03SCSymbolModule.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(Shark03SCSymbolModule, AlignedReelsStickyRespinsModule);

void Shark03SCSymbolModule::onCreate()
{
    // Goes first, so that nothing the base sets on creation can overwrite the names given below.
    AlignedReelsStickyRespinsModule::onCreate();
    SYMBOL_CYCLE_SOUND = "ScatterSelectFaceBeepShark3";
    SYMBOL_SELECTED_SOUND = "ScatterSelectFaceDingShark3";
    RESPIN_MUSIC = "ScatterBgShark3";
    PAYTABLE_SLIDE_SOUND = "ScatterPayTableEnterShark3";
    MATCHED_SYMBOL_LOCKS_SOUND = "ScatterWildSymbolsLockThunderCrack";
    GAME_END_SOUND = "ScatterEndShark3";
    ADVANCE_COUNTER_SOUND = "ScatterWildAdvanceCounterHitShark3";
}

} // namespace casino
