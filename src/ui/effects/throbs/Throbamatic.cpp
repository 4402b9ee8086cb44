/*
 * Alternates waits and throbs. Construction starts a timer, update() watches it, and its expiry
 * starts a coroutine on the host that runs the throb and then sets the next timer. Each wait
 * therefore counts from the end of the throb before it.
 */
#include "ui/effects/throbs/Throbamatic.h"

#include "core/time/GameTimer.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"
#include "ui/effects/CommonEffects.h"

namespace casino {

Throbamatic::Throbamatic(
    Ref<RuxoCoroutineBehaviour> host, Ref<SceneObject> go, float delay, float scale, float duration)
{
    init(host, go, {delay}, scale, duration);
}

Throbamatic::Throbamatic(
    Ref<RuxoCoroutineBehaviour> host, Ref<SceneObject> go, List<float> delays, float scale, float duration)
{
    init(host, go, std::move(delays), scale, duration);
}

void Throbamatic::init(
    Ref<RuxoCoroutineBehaviour> host, Ref<SceneObject> go, List<float> delays, float scale, float duration)
{
    m_host = host;
    m_go = go;
    m_delays = std::move(delays);
    m_scale = scale;
    m_duration = duration;
    startNextDelay();
}

void Throbamatic::update()
{
    if (!m_timer || !m_timer->isExpired())
        return;
    // Dropped before the throb starts, so that updates during the throb return early and cannot
    // start a second one.
    m_timer = nullptr;
    m_host->StartCoroutine(throb());
}

void Throbamatic::startNextDelay()
{
    // With no delays there is no timer, and update() never starts a throb.
    if (m_delays.empty())
        return;
    currentDelayIndex = (currentDelayIndex + 1) % m_delays.count();
    m_timer = makeShared<GameTimer>(m_delays[currentDelayIndex]);
}

Routine Throbamatic::throb()
{
    co_yield m_host->StartCoroutine(CommonEffects::throb(m_go, m_scale, m_duration));
    startNextDelay();
}

} // namespace casino
