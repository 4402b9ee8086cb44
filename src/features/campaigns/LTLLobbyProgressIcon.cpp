/*
 * Fills the meter once at the start and afterwards keeps only the clock current. The icon hides
 * itself in two ways: update notices that the event is over, or the expiry listener fires. An
 * event without a timer shows its meter and no clock, and isTiming then stays false so that update
 * leaves the text alone.
 */
#include "features/campaigns/LTLLobbyProgressIcon.h"

#include "core/time/GameTimer.h"
#include "features/campaigns/LikelyToLapse.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "ui/UIMeterWidget.h"

namespace casino {

REGISTER_COMPONENT(LTLLobbyProgressIcon, Component);

void LTLLobbyProgressIcon::describe(Description<LTLLobbyProgressIcon>& type)
{
    type.field("timerText", &LTLLobbyProgressIcon::timerText)
        .field("progressMeterText", &LTLLobbyProgressIcon::progressMeterText)
        .field("progressMeter", &LTLLobbyProgressIcon::progressMeter);
}

void LTLLobbyProgressIcon::onStart()
{
    const auto event = LikelyToLapse::instance();
    if (!event)
        return;
    if (event->isLTLOver) {
        hideOnceDone();
        return;
    }
    // Reads the counts from the current event without checking for one, so it has to follow the
    // null check above.
    LikelyToLapse::SetProgressMeterState(progressMeter, progressMeterText, true);
    if (!event->timer) {
        timerText->sceneObject()->setActive(false);
        return;
    }
    isTiming = true;
    setTimerText();
    event->addLtlTimerExpiredEvent({this, &LTLLobbyProgressIcon::onTimerExpired});
}

void LTLLobbyProgressIcon::setTimerText()
{
    const auto event = LikelyToLapse::instance();
    shownAt = GameTimer::currentTime();
    if (event && event->timer)
        timerText->setText(event->timer->timeRemainingFormatted());
}

void LTLLobbyProgressIcon::update()
{
    // Polled, because the gift's arrival sets isLTLOver without firing the expiry event.
    if (const auto event = LikelyToLapse::instance(); event && event->isLTLOver) {
        hideOnceDone();
        return;
    }
    // The time left is redrawn once a second.
    if (isTiming && GameTimer::currentTime() != shownAt)
        setTimerText();
}

void LTLLobbyProgressIcon::hideOnceDone()
{
    // The spins are all made and the gift given: a full meter and a clock still running down would tell the player
    // of a challenge still to finish.
    isTiming = false;
    sceneObject()->setActive(false);
}

void LTLLobbyProgressIcon::onTimerExpired(Shared<LikelyToLapse> event)
{
    sceneObject()->setActive(false);
}

void LTLLobbyProgressIcon::onDestroy()
{
    const auto event = LikelyToLapse::instance();
    // The listener is added only for an event with a timer, so without one there is nothing to
    // take off.
    if (event && event->timer)
        event->removeLtlTimerExpiredEvent({this, &LTLLobbyProgressIcon::onTimerExpired});
}

} // namespace casino
