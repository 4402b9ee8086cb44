/*
 * Fits the shared sticky respin flow to a base game by supplying its hooks: which symbols a
 * feature reel shows, which sounds are played through the sound map, and the return to the base
 * music when the respins end.
 */
#include "slots/games/variants/StickyRespinBaseGame.h"

#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/templates/Description.h"
#include "slots/engine/SlotEngine.h"

namespace casino {

REGISTER_COMPONENT(StickyRespinBaseGame, SlotBaseGame);

void StickyRespinBaseGame::describe(Description<StickyRespinBaseGame>& type)
{
    describeRespins(type);
}

ReelGame::Symbols StickyRespinBaseGame::symbolsOfFeatureReel(int reelIndex)
{
    return engine->getVisibleSymbolsAt(reelIndex);
}

void StickyRespinBaseGame::playIntroVoice(float delay)
{
    Audio::playWithDelay(Audio::soundMap(RESPIN_INIT_VO), delay);
}

void StickyRespinBaseGame::playStartSound()
{
    Audio::play(Audio::soundMap(RESPIN_START_SOUND));
}

void StickyRespinBaseGame::onRespinsEnded()
{
    const std::string music = Audio::soundMap(BASEGAME_BG_MUSIC);
    // The music is switched only if it is not already playing, so it does not start over.
    if (!Audio::isPlaying(music))
        Audio::switchMusicKeyImmediate(music);
}

} // namespace casino
