/*
 * Dresses the plain pick-and-add-wilds stage with music, sounds and animation states, leaving the
 * pick and the count to the base class. Each step asks staging() for the machine's settings, plays
 * its own part and awaits the base routine of the same name where there is one to wrap. The order
 * through a spin is intro, invitations and reveals, outro, then the count between the box's slide
 * in and out. Input being switched off is the shared signal that ends an invitation early.
 */
#include "slots/modules/picks/StagedPickAndAddWildsModule.h"

#include "bonus/picking/PickGameButton.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Time.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(StagedPickAndAddWildsModule, PickAndAddWildsToReelsModule);

void StagedPickAndAddWildsModule::describe(Description<StagedPickAndAddWildsModule>& type)
{
    type.field("pickingObjectHolderAnimator", &StagedPickAndAddWildsModule::pickingObjectHolderAnimator);
}

void StagedPickAndAddWildsModule::playState(const Ref<Animator>& animator, const std::string& state)
{
    // A machine can leave out a step by giving an empty state, and an animator that is not set is
    // passed over as well.
    if (animator && !state.empty())
        animator->play(state);
}

Routine StagedPickAndAddWildsModule::executeOnPreSpin()
{
    const Staging stage = staging();
    if (stage.isMusicKeptWhenPlaying) {
        // Switching only when another key is the default leaves pick music that is already playing
        // undisturbed.
        if (Audio::defaultMusicKey() != stage.pickStageMusic)
            Audio::switchMusicKeyImmediate(stage.pickStageMusic, MUSIC_FADE_OUT);
    } else if (!takeFirstPickPhase()) {
        // Reached on stages after the first. The question may change state, so it must be asked
        // just once per stage, and it is not asked at all when the music is kept.
        Audio::play(stage.pickStageVoiceOver);
        Audio::switchMusicKeyImmediate(stage.pickStageMusic, MUSIC_FADE_OUT);
    }
    Audio::play(stage.stageShowSound);
    playState(pickingObjectHolderAnimator, stage.stageIntroState);
    co_yield StartCoroutine(PickAndAddWildsToReelsModule::executeOnPreSpin());
}

Routine StagedPickAndAddWildsModule::cleanupPickStage()
{
    const Staging stage = staging();
    // With the waits below, the base cleanup begins 1.25 seconds after this point: 0.5 before the
    // outro, 0.5 after it and 0.25 for the still states.
    co_yield RuxoWaitForSeconds(WAIT_BEFORE_STAGE_OUTRO);
    Audio::play(stage.stageHideSound);
    playState(pickingObjectHolderAnimator, stage.stageOutroState);
    co_yield RuxoWaitForSeconds(WAIT_AFTER_STAGE_OUTRO);

    if (pickGameShroud)
        pickGameShroud->setActive(false);
    // The objects go back to their still state before the base cleanup, so that they do not carry
    // a reveal into the next stage. Inactive children are searched too, and empty entries are
    // skipped.
    for (int index = 0; index < pickingObjects.count(); ++index) {
        const Ref<SceneObject>& pickingObject = pickingObjects[index];
        if (const auto button = pickingObject ? pickingObject->componentInChildren<PickGameButton>(Include::Inactive)
                                              : Ref<PickGameButton>())
            playState(button->animator, stage.stillState);
    }
    co_yield RuxoWaitForSeconds(WAIT_AFTER_STILL_STATES);

    co_yield StartCoroutine(PickAndAddWildsToReelsModule::cleanupPickStage());
    for (const std::string& sound : stage.endOfStageSounds)
        Audio::play(sound);
    Audio::switchMusicKeyImmediate(stage.spinStageMusic, MUSIC_FADE_OUT);
}

Routine StagedPickAndAddWildsModule::playPickMeAnimation(Ref<Animator> animator)
{
    const Staging stage = staging();
    Audio::play(stage.pickMeSound);
    playState(animator, stage.pickMeState);
    // A pick cuts the invitation short.
    const float start = Time::gameTime();
    // Tested once a frame. If input is already off, the sound and the state have still been
    // started, but the routine ends without waiting.
    while (Time::gameTime() - start < stage.pickMeLength && isInputEnabled)
        co_yield nextFrame;
}

void StagedPickAndAddWildsModule::playPickingObjectReveal(Ref<Animator> animator, bool isLastSpin, bool isUserPick)
{
    // Started and not awaited, so the caller goes straight on with its own timing.
    StartCoroutine(playPickingObjectRevealCoroutine(animator, isLastSpin, isUserPick));
}

Routine StagedPickAndAddWildsModule::playPickingObjectRevealCoroutine(
    Ref<Animator> animator, bool isLastSpin, bool isUserPick)
{
    const Staging stage = staging();
    // Only the player's own pick can sound the last spin; for the objects left over, isLastSpin
    // has no effect.
    if (isUserPick) {
        playState(animator, stage.revealState);
        Audio::play(stage.revealSound);
        if (!stage.revealSecondSound.empty())
            Audio::playWithDelay(stage.revealSecondSound, stage.revealSecondSoundDelay);
        if (isLastSpin && !stage.revealLastSpinSound.empty())
            Audio::playWithDelay(stage.revealLastSpinSound, stage.revealLastSpinDelay);
    } else {
        playState(animator, stage.notPickedState);
        const std::string sound =
            stage.isNotPickedSoundMapped ? Audio::soundMap(stage.notPickedSound) : stage.notPickedSound;
        if (stage.notPickedSoundDelay > 0)
            Audio::playWithDelay(sound, stage.notPickedSoundDelay);
        else
            Audio::play(sound);
    }
    // Nothing above suspends, so this statement is what makes the function a coroutine.
    co_return;
}

Routine StagedPickAndAddWildsModule::executePreReelsStopSpinning()
{
    const Staging stage = staging();
    playState(wildCountBox(), stage.countBoxSlideInState);
    if (reelShroud)
        reelShroud->setActive(true);

    Ref<PlayingAudio> countOn;
    switch (stage.countOnSoundForm) {
    case CountOnSound::HeldAndFaded:
        countOn = Audio::play(stage.countOnSound);
        break;
    case CountOnSound::Delayed:
        Audio::playWithDelay(stage.countOnSound, stage.countOnSoundDelay);
        break;
    case CountOnSound::HeldAfterSlideIn:
        // This form alone holds the count back, by two halves of 0.5 seconds, with the sound
        // starting between them. The other two forms go on to the count at once.
        co_yield RuxoWaitForSeconds(HALF_COUNT_BOX_SLIDE_IN_TIME);
        countOn = Audio::play(stage.countOnSound);
        co_yield RuxoWaitForSeconds(HALF_COUNT_BOX_SLIDE_IN_TIME);
        break;
    }

    co_yield StartCoroutine(PickAndAddWildsToReelsModule::executePreReelsStopSpinning());
    // A delayed sound leaves no handle, so it plays to its own end. A held one fades over 0.3
    // seconds or, when it began after the slide-in, is stopped with a fade of 0.
    if (countOn)
        Audio::stopSound(countOn, stage.countOnSoundForm == CountOnSound::HeldAndFaded ? COUNT_ON_SOUND_FADE_OUT : 0);
    playState(wildCountBox(), stage.countBoxSlideOutState);
    // The routine does not end until the box has had 1.6 seconds to leave, which delays whatever
    // awaits it.
    co_yield RuxoWaitForSeconds(WAIT_AFTER_COUNT_BOX_SLIDES_OUT);
}

Routine StagedPickAndAddWildsModule::placeAndSlideSymbolOff(Vec3 effectLocalPos, int reelIndex)
{
    const Staging stage = staging();
    // The sound starts together with the land effect, before the base begins its wait and slide.
    if (!stage.landSound.empty())
        Audio::play(stage.landSound);
    co_yield StartCoroutine(PickAndAddWildsToReelsModule::placeAndSlideSymbolOff(effectLocalPos, reelIndex));
}

} // namespace casino
