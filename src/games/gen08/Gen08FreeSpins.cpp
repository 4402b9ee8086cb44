/*
 * Runs the shared candy-machine spin as free spins. On destruction the pooled effects are handed
 * over to the base game.
 */
#include "games/gen08/Gen08FreeSpins.h"

#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(Gen08FreeSpins, FreeSpinGame);

void Gen08FreeSpins::describe(Description<Gen08FreeSpins>& type)
{
    describeFeatureScene(type);
}

void Gen08FreeSpins::onDestroy()
{
    FreeSpinGame::onDestroy();
    // The pools are static and outlive this game, so their effects must not stay under its
    // objects.
    Gen08::unparentAnimationsObjects();
}

void Gen08FreeSpins::switchBackToNormalBkgMusic()
{
    Audio::switchMusicKeyImmediate(Audio::soundMap(BACKGROUND_MUSIC_SOUND_KEY), BACKGROUND_MUSIC_FADEOUT);
}

} // namespace casino
