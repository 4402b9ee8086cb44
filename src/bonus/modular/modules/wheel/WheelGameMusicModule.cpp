/*
 * Changes the music at the start of a round, at a spin or before the next round. The derived
 * modules differ just in the hook they use: each runs the shared playMusic and then the base's
 * step for that phase.
 */
#include "bonus/modular/modules/wheel/WheelGameMusicModule.h"

#include "bonus/modular/modules/audio/ModuleAudio.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(WheelGameMusicModule, WheelGameModule);
REGISTER_COMPONENT(WheelGamePlayMusicOnRoundStartModule, WheelGameMusicModule);
REGISTER_COMPONENT(WheelGamePlayMusicOnSpinModule, WheelGameMusicModule);
REGISTER_COMPONENT(WheelGamePlayMusicBeforeAdvanceRoundModule, WheelGameMusicModule);

void WheelGameMusicModule::describe(Description<WheelGameMusicModule>& type)
{
    using M = WheelGameMusicModule;
    type.field("isImmediate", &M::isImmediate)
        .field("INTRO_AUDIO_KEY", &M::INTRO_AUDIO_KEY)
        .field("AUDIO_KEY", &M::AUDIO_KEY)
        .field("FADE_OUT", &M::FADE_OUT);
}

Routine WheelGameMusicModule::playMusic()
{
    // The two branches use different fields: FADE_OUT matters just for the immediate switch, and
    // INTRO_AUDIO_KEY just for the intro.
    if (isImmediate) {
        ModuleAudio::switchMusicNow(AUDIO_KEY, FADE_OUT);
    } else {
        // The next music is named before the intro starts, so that it follows the intro.
        ModuleAudio::followWithMusic(AUDIO_KEY);
        ModuleAudio::playIntroMusic(INTRO_AUDIO_KEY);
    }
    // Nothing above waits, but this keyword makes the function a coroutine, so that callers get a
    // Routine to yield on.
    co_return;
}

Routine WheelGamePlayMusicOnRoundStartModule::executeOnRoundStart()
{
    // The music is requested before the base's step, so a long step there can't delay it. The two
    // modules below keep the same order.
    co_yield StartCoroutine(playMusic());
    co_yield StartCoroutine(WheelGameMusicModule::executeOnRoundStart());
}

Routine WheelGamePlayMusicOnSpinModule::executeOnSpin()
{
    co_yield StartCoroutine(playMusic());
    co_yield StartCoroutine(WheelGameMusicModule::executeOnSpin());
}

Routine WheelGamePlayMusicBeforeAdvanceRoundModule::executeBeforeAdvanceRound()
{
    co_yield StartCoroutine(playMusic());
    co_yield StartCoroutine(WheelGameMusicModule::executeBeforeAdvanceRound());
}

} // namespace casino
