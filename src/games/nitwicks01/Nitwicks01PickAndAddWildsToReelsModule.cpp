/*
 * Describes the pick stage as data for the shared module: staging() starts from the shared values
 * and then overrides the sounds, delays and animation state that differ here.
 */
#include "games/nitwicks01/Nitwicks01PickAndAddWildsToReelsModule.h"

#include "platform/animation/Animator.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(Nitwicks01PickAndAddWildsToReelsModule, StagedPickAndAddWildsModule);

void Nitwicks01PickAndAddWildsToReelsModule::describe(Description<Nitwicks01PickAndAddWildsToReelsModule>& type)
{
    // isFirstPickPhase is not bound, being state of the run rather than of the scene.
    type.field("countBoxAnimator", &Nitwicks01PickAndAddWildsToReelsModule::countBoxAnimator);
}

StagedPickAndAddWildsModule::Staging Nitwicks01PickAndAddWildsToReelsModule::staging() const
{
    // The objects not picked open as the picked one does, and the count-on sound is left to play out.
    Staging stage = sharedStaging(*this);
    stage.endOfStageSounds = {FIGHT_BELL_SOUND, BOXING_AMBIENCE_NOISE};
    stage.revealSecondSound = OBJECT_REVEAL_NUM_WILDS_SOUND;
    stage.revealSecondSoundDelay = OBJECT_REVEAL_NUM_WILDS_DELAY;
    // The state is the one the picked object is revealed with, so both kinds open alike.
    stage.notPickedState = PICK_OBJ_REVEAL_ANIM_NAME;
    stage.notPickedSoundDelay = PICK_REVEAL_OTHER_SOUND_DELAY;
    stage.countOnSound = MAZZLE_FACE_WIPE_SOUND;
    // The form and the delay on the next line belong together.
    stage.countOnSoundForm = CountOnSound::Delayed;
    stage.countOnSoundDelay = MAZZLE_FACE_WIPE_SOUND_DELAY;
    return stage;
}

} // namespace casino
