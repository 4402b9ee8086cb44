/*
 * Registers the free-spin game, describes its scene fields through the shared Osa01Game template,
 * and supplies the looped music that the template returns to after a feature's final respin.
 */
#include "games/osa01/Osa01FreeSpins.h"

#include "games/osa01/Osa01.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(Osa01FreeSpins, FreeSpinGame);

void Osa01FreeSpins::describe(Description<Osa01FreeSpins>& type)
{
    describeFeatureScene(type);
}

void Osa01FreeSpins::switchBackToNormalBkgMusic()
{
    Osa01::playLoopedMusic(Audio::soundMap(BACKGROUND_MUSIC_SOUND_KEY));
}

} // namespace casino
