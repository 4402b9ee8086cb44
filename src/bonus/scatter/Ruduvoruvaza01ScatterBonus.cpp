/*
 * Picks the sounds for the prize just revealed by its symbol name, and for the big prize also
 * starts a separate coroutine that holds back a second voice line until about the end of the
 * reveals.
 */
#include "bonus/scatter/Ruduvoruvaza01ScatterBonus.h"

#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(Ruduvoruvaza01ScatterBonus, GenericScatterBonus);

Routine Ruduvoruvaza01ScatterBonus::doPickedRevealEffects(std::string wonSymbolName)
{
    if (wonSymbolName == "fruitcake") {
        specialWin = true;
        playMapped(SCATTER_REVEAL_PICKED_SOUND);
        playMapped(SCATTER_REVEAL_VALUE_1_VO);
        // Started without co_yield, so this routine finishes at once instead of holding its caller
        // for the whole delay.
        StartCoroutine(playSecondVOsoundWithDelay());
    } else if (wonSymbolName == "eggnog" || wonSymbolName == "shoes") {
        playMapped(SCATTER_REVEAL_PICKED_NORMAL_FLOURISH);
    }
    co_return;
}

Routine Ruduvoruvaza01ScatterBonus::playSecondVOsoundWithDelay()
{
    // The picked object needs no reveal wait, hence the minus one: with 5 scatters the line waits
    // 4 times REVEAL_WAIT_2 on top of the fixed delays.
    const float revealsTime = REVEAL_WAIT_2 * static_cast<float>(prizes.extraInfo - 1);
    co_yield RuxoWaitForSeconds(FADE_OUT_DURATION + PRE_FADE_WAIT + PRE_SHOW_REVEALS_WAIT
        + SCATTER_WAIT_SECONDS_BEFORE_UNPICKED_REVEAL + revealsTime);
    playMapped(SCATTER_REVEAL_PICKED_BIG_VO);
}

} // namespace casino
