/*
 * Plays animations when a round of a challenge game is set up, starts, ends or stands idle. The
 * start and end modules yield on their animations, which holds their phase open meanwhile; the
 * init module only triggers its state. The idle module runs a loop beside the round, and its round
 * end routine stops that loop through isIdle. The multiplier modules look up their list when their
 * phase runs, not in advance.
 */
#include "bonus/modular/modules/dressing/ChallengeGameAnimateModules.h"

#include "bonus/modular/ModularChallengeGame.h"
#include "bonus/modular/ModularChallengeGameVariant.h"
#include "core/animation/CommonAnimation.h"
#include "platform/animation/Animator.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(ChallengeGameAnimateOnInitModule, ChallengeGameModule);
REGISTER_COMPONENT(ChallengeGameAnimateOnStartModule, ChallengeGameModule);
REGISTER_COMPONENT(ChallengeGameAnimateOnStartRoundModule, ChallengeGameModule);
REGISTER_COMPONENT(ChallengeGameAnimateOnStartRoundByMultiplierValueModule, ChallengeGameAnimateOnStartRoundModule);
REGISTER_COMPONENT(ChallengeGameAnimateOnSpecificRoundStart, ChallengeGameModule);
REGISTER_COMPONENT(ChallengeGameAnimateOnRoundEndModule, ChallengeGameModule);
REGISTER_COMPONENT(ChallengeGameAnimateOnRoundEndByMultiplierValueModule, ChallengeGameAnimateOnRoundEndModule);
REGISTER_COMPONENT(ChallengeGameAnimateOnIdleModule, ChallengeGameModule);

namespace {

// Reads the multiplier from the variant's game on each call, so a multiplier that changed during
// the round counts at its end. The variant's gameParent must be set by then.
AnimationListController::AnimationInformationList listForMultiplier(
    const ModularChallengeGameVariant& variant, const ChallengeGameMultiplierHelper::Records& byMultiplier)
{
    return ChallengeGameMultiplierHelper::getAnimationInfoForMultiplierInList(
        variant.gameParent->currentMultiplier, byMultiplier);
}

} // namespace

void ChallengeGameAnimateOnInitModule::describe(Description<ChallengeGameAnimateOnInitModule>& type)
{
    type.field("targetAnimator", &ChallengeGameAnimateOnInitModule::targetAnimator)
        .field("ANIMATION_NAME", &ChallengeGameAnimateOnInitModule::ANIMATION_NAME);
}

void ChallengeGameAnimateOnInitModule::executeOnRoundInit(Ref<ModularChallengeGameVariant> round)
{
    // The animator is optional, and the base init runs with or without it. This is a plain call
    // and not a routine, so init does not wait for the animation to finish.
    if (targetAnimator)
        targetAnimator->play(ANIMATION_NAME);
    ChallengeGameModule::executeOnRoundInit(round);
}

void ChallengeGameAnimateOnStartModule::describe(Description<ChallengeGameAnimateOnStartModule>& type)
{
    type.field("targetAnimator", &ChallengeGameAnimateOnStartModule::targetAnimator)
        .field("ANIMATION_NAME", &ChallengeGameAnimateOnStartModule::ANIMATION_NAME);
}

Routine ChallengeGameAnimateOnStartModule::executeOnRoundStart()
{
    // Yielding here keeps the routine open until the animation has been waited out.
    co_yield StartCoroutine(CommonAnimation::playAnimAndWait(targetAnimator, ANIMATION_NAME));
}

void ChallengeGameAnimateOnStartRoundModule::describe(Description<ChallengeGameAnimateOnStartRoundModule>& type)
{
    type.field("animationInformation", &ChallengeGameAnimateOnStartRoundModule::animationInformation);
}

Routine ChallengeGameAnimateOnStartRoundModule::executeOnRoundStart()
{
    co_yield StartCoroutine(AnimationListController::playListOfAnimationInformation(animationInformation));
}

void ChallengeGameAnimateOnStartRoundByMultiplierValueModule::describe(
    Description<ChallengeGameAnimateOnStartRoundByMultiplierValueModule>& type)
{
    type.field(
        "transitionByMultiplier", &ChallengeGameAnimateOnStartRoundByMultiplierValueModule::transitionByMultiplier);
}

// Replaces the inherited routine without calling it, so the base's animationInformation is not
// played here, only the list found for the multiplier.
Routine ChallengeGameAnimateOnStartRoundByMultiplierValueModule::executeOnRoundStart()
{
    co_yield StartCoroutine(AnimationListController::playListOfAnimationInformation(
        listForMultiplier(*roundVariantParent, transitionByMultiplier)));
}

void ChallengeGameAnimateOnSpecificRoundStart::RoundIntroAnimationInfo::describe(
    Description<RoundIntroAnimationInfo>& type)
{
    type.field("ROUND_NAME", &RoundIntroAnimationInfo::ROUND_NAME)
        .field("animationInformation", &RoundIntroAnimationInfo::animationInformation);
}

void ChallengeGameAnimateOnSpecificRoundStart::describe(Description<ChallengeGameAnimateOnSpecificRoundStart>& type)
{
    type.field("introAnimationNamesByVariant", &ChallengeGameAnimateOnSpecificRoundStart::introAnimationNamesByVariant);
}

Routine ChallengeGameAnimateOnSpecificRoundStart::executeOnRoundStart()
{
    // The loop does not stop at the first match: with entries named A, B, A and a variant named A,
    // the first and third lists play one after the other. If no name matches, nothing plays.
    for (int i = 0; i < introAnimationNamesByVariant.count(); ++i) {
        if (introAnimationNamesByVariant[i].ROUND_NAME != roundVariantParent->getVariantGameName())
            continue;
        co_yield StartCoroutine(AnimationListController::playListOfAnimationInformation(
            introAnimationNamesByVariant[i].animationInformation));
    }
}

void ChallengeGameAnimateOnRoundEndModule::describe(Description<ChallengeGameAnimateOnRoundEndModule>& type)
{
    using M = ChallengeGameAnimateOnRoundEndModule;
    type.field("animationInformation", &M::animationInformation)
        .field("shouldPlayOnAdvanceRound", &M::shouldPlayOnAdvanceRound)
        .field("shouldPlayOnEndGame", &M::shouldPlayOnEndGame);
}

Routine ChallengeGameAnimateOnRoundEndModule::executeOnRoundEnd(bool isEndOfGame)
{
    // Reads neither isEndOfGame nor the two shouldPlay flags: whenever this routine is run, it
    // plays the list.
    co_yield StartCoroutine(AnimationListController::playListOfAnimationInformation(animationInformation));
}

void ChallengeGameAnimateOnRoundEndByMultiplierValueModule::describe(
    Description<ChallengeGameAnimateOnRoundEndByMultiplierValueModule>& type)
{
    type.field(
        "transitionByMultiplier", &ChallengeGameAnimateOnRoundEndByMultiplierValueModule::transitionByMultiplier);
}

Routine ChallengeGameAnimateOnRoundEndByMultiplierValueModule::executeOnRoundEnd(bool isEndOfGame)
{
    // The looked-up list is a temporary, which lives in this coroutine's frame until the yield
    // resumes, so it outlasts the wait for the animations. As at round start, the inherited
    // animationInformation is not played.
    co_yield StartCoroutine(AnimationListController::playListOfAnimationInformation(
        listForMultiplier(*roundVariantParent, transitionByMultiplier)));
}

void ChallengeGameAnimateOnIdleModule::describe(Description<ChallengeGameAnimateOnIdleModule>& type)
{
    using M = ChallengeGameAnimateOnIdleModule;
    type.field("targetAnimator", &M::targetAnimator)
        .field("IDLE_ANIMATION_NAME", &M::IDLE_ANIMATION_NAME)
        .field("ANIMATION_INTERVAL", &M::ANIMATION_INTERVAL);
}

Routine ChallengeGameAnimateOnIdleModule::executeOnRoundStart()
{
    // The loop is started but not yielded on. It runs until executeOnRoundEnd() clears isIdle, so
    // waiting for it here would hold up the start of the round it is meant to run beside.
    StartCoroutine(idleLoop());
    co_yield RuxoWaitForEndOfFrame();
}

Routine ChallengeGameAnimateOnIdleModule::idleLoop()
{
    while (isIdle) {
        // The pause comes before the animation, and the next pause begins only once the animation
        // is over. With an interval of 5 seconds and an animation of 2, it starts at about 5, 12
        // and 19 seconds.
        co_yield RuxoWaitForSeconds(ANIMATION_INTERVAL);
        co_yield StartCoroutine(CommonAnimation::playAnimAndWait(targetAnimator, IDLE_ANIMATION_NAME));
    }
    co_yield RuxoWaitForEndOfFrame();
}

Routine ChallengeGameAnimateOnIdleModule::executeOnRoundEnd(bool isEndOfGame)
{
    // The loop tests this flag only between passes, so a pass already under way still completes
    // its pause and its animation. This routine does not wait for that.
    isIdle = false;
    co_yield RuxoWaitForEndOfFrame();
}

} // namespace casino
