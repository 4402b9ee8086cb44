// What a symbol does: wins, mutations, fades and falls.

#include "platform/engine/Time.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/tween/Tween.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator3d.h"
#include "slots/engine/symbols/SymbolInfo.h"
#include "slots/engine/symbols/SymbolName.h"
#include "slots/games/ReelGame.h"

namespace casino {

namespace {

// Seconds between the start of the plop and the start of the sinking.
constexpr float PLOP_SINK_DELAY = 0.1f;
// The local y, below zero, to which the scale pivot sinks.
constexpr float PLOP_SINK_DEPTH = 0.2f;

void notify(const SlotSymbol::AnimateDoneDelegate& callback, const Shared<SlotSymbol>& symbol)
{
    if (callback)
        callback(symbol);
}

void notifyWhenDone(const SlotSymbol::AnimateDoneDelegate& callback, const Shared<SlotSymbol>& symbol)
{
    // Must be called after the animation has been started, since it waits on the animator shown at
    // this moment. The stored closure keeps the symbol alive until the animation ends.
    const Ref<SymbolAnimator> animator = symbol->getAnimator();
    if (!animator)
        notify(callback, symbol);
    else if (callback)
        animator->whenAnimationEnds([callback, symbol] { notify(callback, symbol); });
}

/// A callback that also raises a flag, for a routine to wait on.
SlotSymbol::AnimateDoneDelegate raising(const Shared<bool>& isDone, const SlotSymbol::AnimateDoneDelegate& callback)
{
    // The flag is shared because the callback can outlive the routine that waits on it.
    return [isDone, callback](Shared<SlotSymbol> symbol) {
        *isDone = true;
        notify(callback, symbol);
    };
}

bool isRunning(const Ref<Tween>& tween)
{
    // A null tween counts as ended, so waiting loops do not hang on it.
    return tween && !tween->hasEnded();
}

} // namespace

void SlotSymbol::animateOutcome(const AnimateDoneDelegate& callback)
{
    playWin(callback, SymbolName::OUTCOME_MARKER);
}

void SlotSymbol::animateAcquired(const AnimateDoneDelegate& callback)
{
    const bool hasOwnLook = hasTemplateFor(SymbolName(name).withMarker(SymbolName::ACQUIRED_MARKER).text());
    playWin(callback, hasOwnLook ? SymbolName::ACQUIRED_MARKER : SymbolName::OUTCOME_MARKER);
}

void SlotSymbol::playWin(const AnimateDoneDelegate& callback, const char* variantMarker)
{
    // Ends whatever is still playing, also when the win itself is then skipped.
    haltAnimation();
    if (!hasAnimator() || getAnimator()->skipAnimationsThisOutcome) {
        notify(callback, this);
        return;
    }

    if (needsToRepeatAnimationCall())
        splitSymbol();
    // Without art for the variant, the symbol still leaves its flattened look before it plays.
    if (!switchToVariant(variantMarker))
        mutateToUnflattenedVersion();

    if (reelGame->needsToPlaySymbolSoundOnAnimateOutcome(this))
        reelGame->playPlaySymbolSoundOnAnimateOutcome(this);

    // The caller counts one answer for each call, so the subsymbol plays along in silence.
    if (subsymbol)
        subsymbol->playWin({}, variantMarker);
    // Fetched anew, because the split and the change of look above can replace the animator.
    if (const Ref<SymbolAnimator> shown = getAnimator())
        shown->playOutcome(this);
    notifyWhenDone(callback, this);
}

void SlotSymbol::animateAnticipation(const AnimateDoneDelegate& callback, float delay)
{
    // info() is null without an animator, so this may only run after the hasAnimator() test in the
    // condition below.
    const auto hasAnticipation = [&] { return info()->anticipationAnimation != SymbolAnimationType::NONE; };
    if (hasAnimator() && hasAnticipation() && !getAnimator()->skipAnimationsThisOutcome)
        mutateToUnflattenedVersion();

    if (subsymbol)
        subsymbol->animateAnticipation({}, delay);
    if (const Ref<SymbolAnimator> shown = getAnimator())
        shown->playAnticipation(delay);
    notifyWhenDone(callback, this);
}

Routine SlotSymbol::playAndWaitForAnimateOutcome(AnimateDoneDelegate callback)
{
    const auto isDone = makeShared<bool>(false);
    animateOutcome(raising(isDone, callback));
    // With nothing to play the flag is already up, and the routine ends without losing a frame.
    while (!*isDone)
        co_yield nextFrame;
}

Routine SlotSymbol::playAndWaitForAnimateAnticipation(AnimateDoneDelegate callback, float delay)
{
    const auto isDone = makeShared<bool>(false);
    animateAnticipation(raising(isDone, callback), delay);
    while (!*isDone)
        co_yield nextFrame;
}

void SlotSymbol::haltAnimation(bool force)
{
    // On a covered part this stops the animator of the whole large symbol.
    if (const Ref<SymbolAnimator> shown = getAnimator())
        shown->stopAnimation(force);
    if (subsymbol)
        subsymbol->haltAnimation(force);
}

void SlotSymbol::skipAnimationsThisOutcome()
{
    if (const Ref<SymbolAnimator> shown = getAnimator())
        shown->skipAnimationsThisOutcome = true;
}

void SlotSymbol::showWild()
{
    // Done first, because leaving the flattened look can replace the animator that is to show the
    // wild.
    mutateToUnflattenedVersion();
    if (const Ref<SymbolAnimator> shown = getAnimator())
        shown->showWild();
    else
        logWarning("showWild() was called on a symbol which didn't have an animator!");
}

void SlotSymbol::hideWild()
{
    if (const Ref<SymbolAnimator> shown = getAnimator())
        shown->hideWild();
    else
        logWarning("hideWild() was called on a symbol which didn't have an animator!");
}

void SlotSymbol::mutateTo(
    Name newName, const AnimateDoneDelegate& callback, bool playVfx, bool skipAnimation, bool canRandomSplit)
{
    // Refused requests still answer the callback, so a caller that counts answers does not wait
    // for ever.
    if (newName.empty() || name.empty() || newName == name) {
        if (newName.empty())
            logWarning("Calling mutateTo with a null name");
        else if (name.empty())
            logWarning("Calling a mutateTo on a symbol that doesn't have a name.");
        else
            logWarning("Trying to mutate " + name + " to itself.");
        notify(callback, this);
        return;
    }

    // The change may happen many frames later, when the caller's string could be gone, so the
    // closure below takes this copy.
    const std::string target = newName;
    haltAnimation();

    const Ref<SymbolAnimator> own = animator();
    // Both halves are needed: a symbol with only a from or only a to animation changes at once.
    const bool isAnimated = !skipAnimation && own && own->info->mutateFromAnimation != SymbolAnimationType::NONE
        && own->info->mutateToAnimation != SymbolAnimationType::NONE;
    if (!isAnimated) {
        // Skipping the animation silences the effects too, even if playVfx is true.
        finishMutation(target, callback, playVfx && !skipAnimation, false, canRandomSplit);
        return;
    }

    own->playMutateFrom(playVfx);
    // Holds the symbol by a shared reference until the animation ends. Comparing the animator with
    // own shows whether the symbol still has the display that it started with.
    own->whenAnimationEnds([=, self = Shared<SlotSymbol>(this)] {
        // The animation also ends when the symbol leaves its cell, and then there is nothing left to change.
        if (self->animator() == own && own && self->reelGame)
            self->finishMutation(target, callback, playVfx, true, canRandomSplit);
        else
            notify(callback, self);
    });
}

void SlotSymbol::finishMutation(
    Name newName, const AnimateDoneDelegate& callback, bool playVfx, bool animate, bool canRandomSplit)
{
    coverCellsWith(newName, canRandomSplit);

    // Read after the cells are covered, since the new name can bring another animator. The second
    // half of the animation plays on that one.
    const Ref<SymbolAnimator> own = animator();
    if (own && animate)
        own->playMutateTo(playVfx);
    else if (own && playVfx)
        own->playVfx();
    notifyWhenDone(callback, this);
}

void SlotSymbol::mutateToFlattenedVersion(
    const AnimateDoneDelegate& callback, bool playVfx, bool skipAnimation, bool canRandomSplit)
{
    // There are three ways on: without art only the callback answers, with skipAnimation set or
    // for a flattened or large symbol the look is switched on the spot, and only the rest go
    // through mutateTo(). Since skipAnimation defaults to true, a plain call switches on the spot.
    const std::string flattened = SymbolName(name).withMarker(SymbolName::FLATTENED_MARKER).text();
    if (!hasTemplateFor(flattened)) {
        logWarning("SlotSymbol.mutateToFlattenedVersion() - Couldn't find flattened symbol templete: " + flattened);
        notify(callback, this);
    } else if (skipAnimation || isFlattenedSymbol() || isLargeSymbolPartFromName(name)) {
        switchToVariant(SymbolName::FLATTENED_MARKER);
        notify(callback, this);
    } else {
        mutateTo(flattened, callback, playVfx, skipAnimation, canRandomSplit);
    }
}

void SlotSymbol::mutateToUnflattenedVersion()
{
    if (isFlattenedSymbol())
        switchToVariant("");
}

void SlotSymbol::fadeOutSymbol(float lengthOfFade)
{
    // Runs on the shared runner, so the caller need not wait or hold the routine.
    RoutineRunner::instance()->StartCoroutine(fadeOutSymbolCoroutine(lengthOfFade));
}

Routine SlotSymbol::fadeOutSymbolCoroutine(float duration)
{
    // This method has no yield of its own and so is a plain function: the subsymbol starts to fade
    // at the call itself, while the symbol's own fade runs with the returned routine. That routine
    // is empty if there is no animator.
    if (subsymbol)
        subsymbol->fadeOutSymbol(duration);
    const Ref<SymbolAnimator> shown = getAnimator();
    return shown ? shown->fadeSymbolOutOverTime(duration) : Routine();
}

Routine SlotSymbol::fadeInSymbolCoroutine(float duration)
{
    // As in the fade out, this starts at the call and not when the returned routine is first run.
    if (subsymbol)
        RoutineRunner::instance()->StartCoroutine(subsymbol->fadeInSymbolCoroutine(duration));
    const Ref<SymbolAnimator> shown = getAnimator();
    return shown ? shown->fadeSymbolInOverTime(duration) : Routine();
}

void SlotSymbol::fadeSymbolOutImmediate()
{
    if (const Ref<SymbolAnimator> shown = getAnimator())
        shown->fadeSymbolOutImmediate();
    if (subsymbol)
        subsymbol->fadeSymbolOutImmediate();
}

void SlotSymbol::fadeSymbolInImmediate()
{
    if (const Ref<SymbolAnimator> shown = getAnimator())
        shown->fadeSymbolInImmediate();
    if (subsymbol)
        subsymbol->fadeSymbolInImmediate();
}

Routine SlotSymbol::tumbleDown(int targetSymbolIndex, float speed, Ease ease, float y, AnimateDoneDelegate onFinish)
{
    const Ref<SymbolAnimator> own = animator();
    // Turns the distance into a target at the time of the call: from y 4, a move of -2 becomes a
    // fall to 2.
    return fallDown(targetSymbolIndex, speed, ease, own ? own->transform()->localPosition().y + y : y, onFinish);
}

Routine SlotSymbol::fallDown(int targetSymbolIndex, float speed, Ease ease, float y, AnimateDoneDelegate onFinish)
{
    const Ref<SymbolAnimator> own = animator();
    if (!own)
        co_return;

    // The depth is that of the target cell from the start of the fall, so the symbol is already
    // layered as it will be when it lands. The symbol's own index is left unchanged.
    SlotReel::adjustDepthOfSymbolAnimatorAtSymbolIndex(own, own->info, targetSymbolIndex, reel ? reel->reelID : 0,
        reelGame->isLayeringSymbolsByDepth, reelGame->isLayeringSymbolsByReel);
    const Ref<Tween> fall =
        Tween::moveTo(own->sceneObject(), Axes::y(y), {.speed = speed, .ease = ease, .local = true});
    // Waits on the tween and not on a fixed time, because the fall is given by speed and its
    // length depends on the distance.
    while (isRunning(fall))
        co_yield nextFrame;
    notify(onFinish, this);
}

Routine SlotSymbol::doTumbleSquashAndSquish()
{
    struct Step {
        Vec3 scale;
        float seconds;
    };
    // The factors apply to the scale at the start and not to the step before. A symbol of scale 2
    // goes to (1, 3, 3), then to (3, 1, 1) and back to 2, in 0.45 seconds altogether.
    static constexpr Step steps[] = {{{0.5f, 1.5f, 1.5f}, 0.1f}, {{1.5f, 0.5f, 0.5f}, 0.2f}, {Vec3::one(), 0.15f}};

    const Ref<SymbolAnimator> own = animator();
    const Vec3 scale = own ? own->transform()->localScale() : Vec3::one();
    for (const Step& step : steps) {
        // The animator can go back to the pool during a wait, and scaling it then would distort
        // another symbol.
        if (!own || animator() != own)
            co_return;
        Tween::scaleTo(own->sceneObject(), scale * step.scale, {.time = step.seconds, .ease = Ease::InSine});
        co_yield RuxoWaitForSeconds(step.seconds);
    }
}

Routine SlotSymbol::plopDown(float seconds, Ease ease, float z, AnimateDoneDelegate onFinish)
{
    const Ref<SymbolAnimator> own = animator();
    if (own) {
        // The delegate and the symbol are set before the tween that reports to them.
        own->setTweenFinishDelegateAndTargetSymbol(onFinish, this);
        Tween::moveTo(own->sceneObject(), Axes::z(z),
            {.time = seconds,
                .ease = ease,
                .local = true,
                .onComplete = {own, &SymbolAnimator::onSymbolTweenComplete}});
        co_yield RuxoWaitForSeconds(PLOP_SINK_DELAY);
    }
    // Art without a pivot of this name still makes the move in z, but does not sink.
    if (const Ref<SceneObject> pivot =
            own ? own->sceneObject()->findDescendant(SymbolAnimator3d::SCALE_PIVOT_NAME) : nullptr)
        Tween::moveTo(pivot, Axes::y(-PLOP_SINK_DEPTH), {.time = seconds, .ease = ease, .local = true});

    // Null for animators that are not 3D models; the loop then only passes the time.
    const Ref<SymbolAnimator3d> model = own.as<SymbolAnimator3d>();
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::delta()) {
        // Asks for a turn on each frame of the landing, to keep the model facing the camera while
        // it moves.
        if (model)
            model->updateRotation(false);
        co_yield nextFrame;
    }
    // Comes after the last turn is asked for. HarvestiaSymbolAnimator stops turning once a turn
    // ends with this mark set.
    if (model)
        model->markAsPlopped();
}

Routine SlotSymbol::raiseUp(float seconds, Ease ease, float z)
{
    if (const Ref<SymbolAnimator> own = animator())
        Tween::moveBy(own->sceneObject(), Axes::z(z), {.time = seconds, .ease = ease, .local = true});
    // The wait does not depend on the animator, so a cell without one keeps time with the others.
    co_yield RuxoWaitForSeconds(seconds);
}

} // namespace casino
