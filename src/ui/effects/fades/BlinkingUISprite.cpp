/*
 * Flips a widget between enabled and disabled whenever its present state has lasted longer than
 * the duration set for that state.
 */
#include "ui/effects/fades/BlinkingUISprite.h"

#include "platform/base/Log.h"
#include "platform/engine/Time.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Widget.h"

namespace casino {

REGISTER_COMPONENT(BlinkingUISprite, RuxoCoroutineBehaviour);

void BlinkingUISprite::describe(Description<BlinkingUISprite>& type)
{
    type.field("onDuration", &BlinkingUISprite::onDuration).field("offDuration", &BlinkingUISprite::offDuration);
}

void BlinkingUISprite::toggle(float now)
{
    m_sprite->setEnabled(!m_sprite->isEnabled());
    // Restarts the timing of the phase, so `now` must come from the same real-time clock that
    // update() reads.
    m_switchTime = now;
}

void BlinkingUISprite::onCreate()
{
    m_sprite = component<Widget>();
    if (!m_sprite)
        logError("No UISprite found for BlinkingUISprite.");
}

void BlinkingUISprite::onStart()
{
    // Times the first phase from the start of this component instead of from clock time 0.
    m_switchTime = Time::realTime();
}

void BlinkingUISprite::update()
{
    const float now = Time::realTime();
    if (m_sprite && now - m_switchTime > (m_sprite->isEnabled() ? onDuration : offDuration))
        toggle(now);
}

} // namespace casino
