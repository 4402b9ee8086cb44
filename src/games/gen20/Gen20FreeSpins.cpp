/*
 * Runs one free-spin variant of the machine, chosen by the template through freespinsGameVersion.
 * The base class sets up first; then the version is turned into a music key and a wing number by
 * two static lookups, and the default reel set is put in place. The intro is a separate routine
 * that uses only the transition fields.
 */
#include "games/gen20/Gen20FreeSpins.h"

#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/display/ReelGameBackground.h"

namespace casino {

REGISTER_COMPONENT(Gen20FreeSpins, FreeSpinGame);

void Gen20FreeSpins::describe(Description<Gen20FreeSpins>& type)
{
    type.field("transitionAnimator", &Gen20FreeSpins::transitionAnimator)
        .field("transitionAnimationName", &Gen20FreeSpins::transitionAnimationName)
        .field("transitionAnimationLength", &Gen20FreeSpins::transitionAnimationLength)
        .field("freespinsGameVersion", &Gen20FreeSpins::freespinsGameVersion);
}

const char* Gen20FreeSpins::musicKeyOf(Gen20FSVersion version)
{
    switch (version) {
    case Gen20FSVersion::CARAVAN:
        return "freespin_2";
    case Gen20FSVersion::CASTLE:
        return "freespin_3";
    default:
        return "freespin";
    }
}

int Gen20FreeSpins::wingVariantOf(Gen20FSVersion version)
{
    switch (version) {
    case Gen20FSVersion::CARAVAN:
        return 2;
    case Gen20FSVersion::CASTLE:
        return 3;
    default:
        return 0;
    }
}

void Gen20FreeSpins::initFreespins()
{
    FreeSpinGame::initFreespins();
    // This needs mutationManager to exist once the base initFreespins has returned, as nothing
    // here checks it.
    mutationManager->isLingering = false;
    Audio::switchMusicKeyImmediate(Audio::soundMap(musicKeyOf(freespinsGameVersion)), 2);
    // CASTLE gives 3 and forces those wings; ARCHERY gives 0, so the background keeps the wings it
    // has.
    if (const int wings = wingVariantOf(freespinsGameVersion); wings != 0 && reelGameBackground)
        reelGameBackground->forceShowFreeSpinWings(wings);
    if (currentReelSetName != defaultReelSetName)
        setReelSet(defaultReelSetName);
}

Routine Gen20FreeSpins::playIntroAnimation()
{
    // Without an animator the intro ends at once, with no wait.
    if (!transitionAnimator)
        co_return;
    transitionAnimator->sceneObject()->setActive(true);
    transitionAnimator->play(transitionAnimationName);
    // The wait comes from the field, not from the clip, so the two lengths must be kept in step.
    co_yield RuxoWaitForSeconds(transitionAnimationLength);
}

} // namespace casino
