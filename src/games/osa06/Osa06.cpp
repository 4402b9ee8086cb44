/*
 * Fills in the gen09 hooks for the bonus symbols, the free-spin transition and the wheel. The
 * first two are routines that take time; the wheel hooks act at once.
 */
#include "games/osa06/Osa06.h"

#include "media/audio/Audio.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "slots/data/SlotOutcome.h"
#include "slots/games/cascade/BonusScreenSlides.h"

namespace casino {

REGISTER_COMPONENT(Osa06, Gen09);

Routine Osa06::playBonusAcquiredEffects()
{
    if (!outcome->isBonus())
        co_return;
    Audio::play(BONUS_SYMBOL_SOUND);
    co_yield StartCoroutine(animateAllBonusSymbols());
    // Set only once the symbol animation has finished; without a bonus it stays untouched.
    isBonusOutcomePlayed = true;
}

Routine Osa06::playFreeSpinTransition()
{
    Audio::play(TRANSITION_PART_1_SOUND);
    Audio::play(INTRO_VO_SOUND, 1, 0, INTRO_VO_DELAY);
    Audio::play(TRANSITION_PART_2_SOUND, 1, 0, TRANSITION_PART_2_DELAY);
    // 4.4 seconds leaves part two, delayed by 3, its first 1.4.
    co_yield RuxoWaitForSeconds(FREE_SPIN_TRANSITION_TIME);
}

void Osa06::startWheelMusic()
{
    Audio::playMusic(Audio::soundMap(TRANSITION_SOUND), MUSIC_FADE_OUT, 0, false);
}

void Osa06::hideSymbolsForWheel()
{
    BonusScreenSlides::setSymbolsActive(visibleSymbolClone, false);
}

} // namespace casino
