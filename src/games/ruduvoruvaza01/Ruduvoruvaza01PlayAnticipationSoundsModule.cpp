/*
 * Chooses the scatter, bonus and reel anticipation sounds from the engine's scatter count and the
 * current outcome. Sounds are looked up by key in the sound map, and nothing is remembered between
 * calls.
 */
#include "games/ruduvoruvaza01/Ruduvoruvaza01PlayAnticipationSoundsModule.h"

#include "media/audio/Audio.h"
#include "platform/templates/Description.h"
#include "slots/data/SlotOutcome.h"
#include "slots/engine/SlotEngine.h"
#include "slots/games/ReelGame.h"

namespace casino {

REGISTER_COMPONENT(Ruduvoruvaza01PlayAnticipationSoundsModule, SlotModule);

Routine Ruduvoruvaza01PlayAnticipationSoundsModule::executeOnPlayAnticipationSound(
    int, AnticipationSymbols anticipationSymbols, int bonusHits, bool, bool scatterHit, bool, int)
{
    const int scatterHits = reelGame->engine->scatterHits;
    const int anticipated = anticipationSymbols.count();
    // The fanfare rises with a scatter still to come, and settles when the outcome anticipates no more.
    if (scatterHits == 3 && scatterHit)
        Audio::play(Audio::soundMap(anticipated >= 4 ? "scatter_symbol_fanfare1" : "scatter_symbol_fanfare5"));
    if (scatterHits == 4 && scatterHit)
        Audio::play(Audio::soundMap(anticipated >= 5 ? "scatter_symbol_fanfare2" : "scatter_symbol_fanfare5"));
    const Shared<SlotOutcome> outcome = reelGame->getCurrentOutcome();
    if (bonusHits == 3 && outcome && outcome->isChallenge)
        Audio::play(Audio::soundMap("bonus_symbol_pickem_anticipate"));
    co_return;
}

bool Ruduvoruvaza01PlayAnticipationSoundsModule::needsToPlayReelAnticipationSoundFromModule()
{
    const Shared<SlotOutcome> outcome = reelGame->getCurrentOutcome();
    // There may be no outcome yet; then two landed scatters are enough to choose this module's
    // sound.
    return (outcome && outcome->isScatter) || reelGame->engine->scatterHits > 1;
}

void Ruduvoruvaza01PlayAnticipationSoundsModule::playReelAnticipationSoundFromModule()
{
    Audio::playWithDelay(Audio::soundMap("bonus_anticipate_alternate"), anticipationDelay);
}

} // namespace casino
