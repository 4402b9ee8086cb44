/*
 * Plays animator states, waits for them to end, halts animation under an object and moves an
 * object along a spline. The waits and the spline are routines that hold their arguments by value,
 * so these outlive the caller's own variables. The objects behind the references may still be
 * destroyed while a routine is suspended, so the routines test them again after a wait.
 */
#include "core/animation/CommonAnimation.h"

#include "core/animation/Spline.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/base/Format.h"
#include "platform/engine/Time.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace casino {

namespace {

// Tells beforehand whether play() has a state to go to, logging the reason if not, so that
// playAnimAndWait() can skip the wait instead of timing some other state.
bool canPlayState(const Ref<Animator>& animator, const std::string& name, int layer)
{
    if (!animator || name.empty()) {
        logError(formatText("Trying to play animation: \"{0}\" with a null animator", name));
        return false;
    }
    if (!animator->hasState(name, layer)) {
        logError(formatText("Could not find animation: \"{0}\" for animator: \"{1}\" on layer: {2}", name,
            animator->sceneObject()->name(), layer));
        return false;
    }
    return true;
}

} // namespace

void CommonAnimation::playOnAll(const List<Ref<Animator>>& animators, const std::string& stateName)
{
    for (const Ref<Animator>& animator : animators) {
        if (animator)
            animator->play(stateName);
    }
}

void CommonAnimation::setActiveOnAll(const List<Ref<Animator>>& animators, bool isActive)
{
    for (const Ref<Animator>& animator : animators) {
        if (animator)
            animator->sceneObject()->setActive(isActive);
    }
}

Routine CommonAnimation::playAnimAndWait(
    Ref<Animator> animator, std::string animationName, float startDelay, int stateLayer)
{
    if (canPlayState(animator, animationName, stateLayer)) {
        if (startDelay != 0)
            co_yield WaitSeconds{startDelay};
        if (animator) {
            animator->play(animationName, stateLayer);
            // Two frames let the animator enter the new state, so that the length read below is
            // that state's and not the previous one's.
            co_yield nextFrame;
            co_yield nextFrame;
        }
        if (animator)
            co_yield WaitSeconds{animator->currentLength(stateLayer)};
    }
    // Reached on failure too, so a caller waits at least one frame whatever happens.
    co_yield nextFrame;
}

Routine CommonAnimation::waitForAnimDur(Ref<Animator> animator)
{
    // Meant to follow a play() made just before, with the same two frames for the state to change.
    co_yield nextFrame;
    co_yield nextFrame;
    if (animator)
        co_yield WaitSeconds{animator->currentLength()};
}

void CommonAnimation::stopAllAnimationsOnObject(const Ref<SceneObject>& obj)
{
    for (const Ref<ClipPlayer>& player : obj->componentsInChildren<ClipPlayer>(Include::Inactive)) {
        // Stopping alone would not keep a clip from starting by itself when its object is next
        // activated; inactive children are included for the same reason.
        player->playAutomatically = false;
        player->stop();
    }
}

void CommonAnimation::stopAllAnimatorsOnObject(const Ref<SceneObject>& obj)
{
    for (const Ref<Animator>& animator : obj->componentsInChildren<Animator>(Include::Inactive)) {
        animator->stop();
        animator->setEnabled(false);
    }
}

bool CommonAnimation::doesAnimatorHaveState(const Ref<Animator>& animator, const std::string& stateName)
{
    return animator->hasState(stateName);
}

Routine CommonAnimation::splineTo(Shared<Spline> spline, float duration, int numSplineFrames,
    Ref<SceneObject> spliningObj, SplineToCompleteDelegate completeCallback)
{
    // Progress becomes a spline frame: with 30 frames over 2 seconds, 0.5 seconds in is frame 7.5.
    // A duration of 0 or less skips the loop, and so the division, and goes straight to the end.
    for (float elapsed = 0; spliningObj && duration > 0 && elapsed <= duration; elapsed += Time::delta()) {
        spliningObj->transform()->setPosition(spline->getValue(numSplineFrames * elapsed / duration));
        co_yield nextFrame;
    }
    // If the object was destroyed on the way, the callback is never called.
    if (!spliningObj)
        co_return;

    // The last step of the loop seldom falls exactly on `duration`, so the object is set on the
    // spline's own last frame before the callback hears of it.
    spliningObj->transform()->setPosition(spline->getValue(spline->lastFrame));
    if (completeCallback)
        completeCallback(spliningObj);
}

} // namespace casino
