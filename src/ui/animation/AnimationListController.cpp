/*
 * Plays a list of steps, each an animator state with sounds, by starting a routine for every step
 * at once and then waiting for the blocking ones. Inside a step, playAnimationInformation waits
 * out the delay and then starts playAnimation and playAudio side by side. Delays therefore count
 * from the start of the list, not from the end of the step before.
 */
#include "ui/animation/AnimationListController.h"

#include "core/Common.h"
#include "core/animation/CommonAnimation.h"
#include "platform/animation/Animator.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/RuxoCoroutine.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "platform/templates/FieldSource.h"
#include "platform/templates/Fields.h"

namespace casino {

// The steps go on even when the component that started the list is disabled or destroyed.
static Shared<RuxoCoroutine> run(Routine routine)
{
    return RoutineRunner::instance()->StartCoroutine(std::move(routine));
}

void AnimationListController::AnimationInformation::describe(Description<AnimationInformation>& type)
{
    type.field("targetAnimator", &AnimationInformation::targetAnimator)
        .field("ANIMATION_NAME", &AnimationInformation::ANIMATION_NAME)
        .field("delay", &AnimationInformation::delay)
        .field("soundsPlayedDuringAnimation", &AnimationInformation::soundsPlayedDuringAnimation)
        .field("isBlockingModule", &AnimationInformation::isBlockingModule)
        .field("durationOverride", &AnimationInformation::durationOverride)
        .field("stateLayer", &AnimationInformation::stateLayer);
}

void AnimationListController::AnimationInformationList::describe(Description<AnimationInformationList>& type)
{
    type.field("animInfoList", &AnimationInformationList::animInfoList);
}

AnimationListController::AnimationInformationList AnimationListController::AnimationInformationList::fromData(
    const FieldSource& source)
{
    AnimationInformationList list;
    // An array is read straight into the list; anything else is read as an object through the
    // described members.
    if (source.isArray())
        FieldType<List<AnimationInformation>>::read(list.animInfoList, source);
    else
        membersOf<AnimationInformationList>().read(&list, source);
    return list;
}

Routine AnimationListController::playListOfAnimationInformation(
    AnimationInformationList infos, Routines runningCoroutines, bool includeAudio)
{
    // A list passed in is shared with the caller: blocking steps are added to it, and what it
    // already held is waited for too.
    if (!runningCoroutines)
        runningCoroutines = makeShared<List<Shared<RuxoCoroutine>>>();
    for (const AnimationInformation& step : infos.animInfoList) {
        // Not yielded on, so the loop goes on at once and steps overlap. The routine takes its
        // step by value, because a step that does not block may outlive this list.
        const Shared<RuxoCoroutine> playing = run(playAnimationInformation(step, includeAudio));
        if (step.isBlockingModule || AudioListController::isAnyOfListBlocking(step.soundsPlayedDuringAnimation))
            runningCoroutines->push_back(playing);
    }
    co_yield run(Common::waitForCoroutinesToEnd(runningCoroutines));
}

Routine AnimationListController::playAnimationInformation(AnimationInformation info, bool includeAudio)
{
    co_yield RuxoWaitForSeconds(info.delay);

    // Holds what this step waits for. An animation or sounds left out of it may go on after the
    // step has ended.
    List<Shared<RuxoCoroutine>> blocking;
    const Shared<RuxoCoroutine> animation = run(playAnimation(info));
    if (info.isBlockingModule)
        blocking.push_back(animation);
    if (includeAudio) {
        const Shared<RuxoCoroutine> sounds = run(playAudio(info));
        if (AudioListController::isAnyOfListBlocking(info.soundsPlayedDuringAnimation))
            blocking.push_back(sounds);
    }
    co_yield run(Common::waitForCoroutinesToEnd(blocking));
}

Routine AnimationListController::playAnimation(AnimationInformation info)
{
    // A step without an animator logs and ends at once, so it does not hold up whoever waits for
    // it.
    if (!info.targetAnimator) {
        logWarning("Animation info not set properly. info.ANIMATION_NAME = " + info.ANIMATION_NAME);
    } else if (info.durationOverride > 0) {
        // The override changes the waiting, not the state's speed: 0.5 on a state of 2 seconds
        // ends this routine 1.5 seconds before the state does.
        info.targetAnimator->play(info.ANIMATION_NAME);
        co_yield RuxoWaitForSeconds(info.durationOverride);
    } else {
        co_yield run(CommonAnimation::playAnimAndWait(info.targetAnimator, info.ANIMATION_NAME, 0, info.stateLayer));
    }
}

Routine AnimationListController::playAudio(AnimationInformation info)
{
    co_yield run(AudioListController::playListOfAudioInformation(info.soundsPlayedDuringAnimation));
}

} // namespace casino
