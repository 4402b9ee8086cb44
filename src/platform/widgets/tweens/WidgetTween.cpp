/*
 * Moves a progress value between 0 and 1 on each update, eases it and hands it to the subclass's
 * step(). begin() goes through restart(), after which the caller sets delay, ends and listeners. A
 * tween that plays once stops itself in finish(); looping and ping-pong tweens run until they are
 * disabled.
 */
#include "platform/widgets/tweens/WidgetTween.h"

#include "platform/engine/Time.h"
#include "platform/math/Scalar.h"
#include "platform/templates/Description.h"
#include "platform/tween/Ease.h"

namespace platform {

namespace {

// An out-of-range method falls back to the last curve: a value of 9 becomes index 5, OutBounce.
Ease easeOf(WidgetTween::Method method)
{
    constexpr Ease eases[] = {
        Ease::Linear, Ease::InSine, Ease::OutSine, Ease::InOutSine, Ease::InBounce, Ease::OutBounce};
    return eases[clampTo<size_t>(static_cast<size_t>(method), 0, std::size(eases) - 1)];
}

} // namespace

REGISTER_COMPONENT(WidgetTween, casino::RuxoCoroutineBehaviour);

void WidgetTween::describe(Description<WidgetTween>& type)
{
    type.field("method", &WidgetTween::method)
        .field("style", &WidgetTween::style)
        .field("duration", &WidgetTween::duration)
        .field("delay", &WidgetTween::delay)
        .field("ignoreTimeScale", &WidgetTween::ignoreTimeScale)
        .field("eventReceiver", &WidgetTween::eventReceiver)
        .field("callWhenFinished", &WidgetTween::callWhenFinished);
}

void WidgetTween::restart(float seconds)
{
    duration = seconds;
    delay = 0;
    method = Method::Linear;
    style = Style::Once;
    // The component may have served an earlier tween, whose listener would otherwise be called
    // again.
    onFinished.clear();
    callWhenFinished.clear();
    m_progress = m_waited = 0;
    play();
}

void WidgetTween::play(bool forward)
{
    m_isForward = forward;
    setEnabled(true);
}

void WidgetTween::reset()
{
    // A pulse caught on its way back starts again from its start too, not from its end.
    if (style == Style::PingPong)
        m_isForward = true;
    m_waited = 0;
    m_progress = m_isForward ? 0 : 1;
    sample(m_progress, false);
}

void WidgetTween::sample(float progress, bool isFinished)
{
    step(eased(easeOf(method), clamp01(progress)), isFinished);
}

void WidgetTween::finishIfInstant()
{
    if (duration > 0)
        return;
    m_progress = 1;
    sample(m_progress, true);
    setEnabled(false);
}

void WidgetTween::onDisable()
{
    RuxoCoroutineBehaviour::onDisable();
    // Progress is kept but the delay is not, so the next play() waits in full before moving on.
    m_waited = 0;
}

void WidgetTween::update()
{
    const float seconds = ignoreTimeScale ? Time::unscaledDelta() : Time::delta();
    // With a delay of 0.5 and frames of 0.2, three updates wait and the fourth moves.
    if (m_waited < delay) {
        m_waited += seconds;
        return;
    }

    const float advance = duration > 0 ? seconds / duration : 1;
    m_progress += m_isForward ? advance : -advance;
    const bool isPastEnd = m_isForward ? m_progress >= 1 : m_progress <= 0;
    if (isPastEnd && style == Style::Once)
        return finish();

    if (isPastEnd && style == Style::Loop) {
        m_progress = wrap(m_progress, 1);
    } else if (isPastEnd) {
        m_progress = pingPong(m_progress, 1);
        m_isForward = !m_isForward;
    }
    sample(m_progress, false);
}

void WidgetTween::finish()
{
    // Drops the overshoot, so that play(false) sets off exactly from the end.
    m_progress = clamp01(m_progress);
    sample(m_progress, true);
    // Disabled first, so that a listener can start it again.
    setEnabled(false);
    // Copied because a listener may call begin(), which clears the member.
    const std::string message = callWhenFinished;
    onFinished();
    if (eventReceiver && !message.empty())
        eventReceiver->sendMessage(message, Ref<WidgetTween>(this));
}

} // namespace platform
