/*
 * Waits on clips, animator states and tweens. The first two begin the playback themselves in
 * start() and then watch it in update(), which sets finished; the tween wait starts nothing and
 * asks the tween each time. Pausing one of them also halts what it waits for.
 */
#include "platform/routines/RuxoAnimationWaits.h"

#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/tween/Tween.h"

namespace casino {

RuxoAnimationYieldInstruction::RuxoAnimationYieldInstruction(Ref<ClipPlayer> animation, const std::string& clipName)
    : RuxoAnimationYieldInstruction(animation, animation->clip(clipName))
{
}

RuxoAnimationYieldInstruction::RuxoAnimationYieldInstruction(
    Ref<ClipPlayer> animation, Shared<const AnimationClip> clip)
    : animation(std::move(animation))
    , clip(std::move(clip))
{
}

void RuxoAnimationYieldInstruction::start()
{
    animation->play(clip->name);
}

void RuxoAnimationYieldInstruction::update(float)
{
    // A paused clip has been stopped, so without the m_paused test the pause itself would end the
    // wait. A player that is gone ends it too.
    if (!m_paused && !(animation && animation->isPlaying(clip->name)))
        finished = true;
}

void RuxoAnimationYieldInstruction::setPaused(bool paused)
{
    // A repeated call with the same value ends here; a second pause would otherwise save the time
    // of a clip already stopped.
    if (std::exchange(m_paused, paused) == paused || !animation)
        return;

    const Shared<ClipState> state = animation->state(clip->name);
    // The time is read before stop() and written back before play(): a clip paused at 0.4 goes on
    // from 0.4.
    if (paused) {
        pausedTime = state->time;
        animation->stop(clip->name);
    } else {
        state->time = pausedTime;
        animation->play(clip->name);
    }
}

RuxoAnimatorYieldInstruction::RuxoAnimatorYieldInstruction(Ref<Animator> animator, std::string name, int layer)
    : animator(std::move(animator))
    , name(std::move(name))
    , layer(layer)
{
}

void RuxoAnimatorYieldInstruction::start()
{
    animator->play(name);
    started = animator->isInState(name, layer);
}

void RuxoAnimatorYieldInstruction::update(float)
{
    if (m_paused)
        return;
    // Not being in the state ends the wait only once the state has been seen, as the animator may
    // enter it some steps after play().
    if (animator && animator->isInState(name, layer))
        started = true;
    else if (started)
        finished = true;
}

void RuxoAnimatorYieldInstruction::setPaused(bool paused)
{
    m_paused = paused;
    if (animator)
        animator->setEnabled(!paused);
}

RuxoTweenYieldInstruction::RuxoTweenYieldInstruction(Ref<Tween> tween)
    : tween(std::move(tween))
{
}

bool RuxoTweenYieldInstruction::isFinished() const
{
    // A null tween counts as finished, which also covers the time after finish() has dropped the
    // handle.
    return !tween || tween->hasEnded();
}

void RuxoTweenYieldInstruction::setPaused(bool paused)
{
    if (!tween)
        return;
    tween->isPaused = paused;
    tween->setEnabled(!paused);
}

void RuxoTweenYieldInstruction::finish()
{
    tween = nullptr;
}

} // namespace casino
