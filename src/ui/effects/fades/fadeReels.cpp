/*
 * Moves one shared alpha up or down over time and applies it to the renderers below, capped for
 * each at its own alpha. Both directions go through FadeSequence(), where the sign of the time
 * picks the direction.
 */
#include "ui/effects/fades/fadeReels.h"

#include "platform/engine/Time.h"
#include "platform/math/Scalar.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/templates/Description.h"

#include <algorithm>
#include <cmath>

namespace casino {

REGISTER_COMPONENT(fadeReels, Component);

static Ref<fadeReels> latestFade;

void fadeReels::describe(Description<fadeReels>& type)
{
    type.field("fadeDelay", &fadeReels::fadeDelay)
        .field("fadeTime", &fadeReels::fadeTime)
        .field("fadeInOnStart", &fadeReels::fadeInOnStart)
        .field("fadeOutOnStart", &fadeReels::fadeOutOnStart)
        .field("logInitialFadeSequence", &fadeReels::logInitialFadeSequence);
}

Ref<fadeReels> fadeReels::instance()
{
    return latestFade;
}

void fadeReels::FadeIn(float newFadeTime)
{
    // Only one sequence may write the alphas at a time. This also ends a start fade that is still
    // waiting out its delay.
    stopRoutines();
    startRoutine(FadeSequence(newFadeTime));
}

float fadeReels::MaxAlpha() const
{
    float highest = 0;
    for (const Ref<Renderer>& renderer : componentsInChildren<Renderer>())
        highest = std::max(highest, renderer->material()->color().a);
    return highest;
}

void fadeReels::onCreate()
{
    latestFade = this;
}

Routine fadeReels::fadeOnStart()
{
    co_yield WaitSeconds{fadeDelay};
    if (fadeInOnStart) {
        logInitialFadeSequence = true;
        FadeIn();
    }
    if (fadeOutOnStart)
        FadeOut();
}

Routine fadeReels::FadeSequence(float fadingOutTime)
{
    // A fade out over 0 seconds arrives as -0.0, which a test for less than 0 would miss.
    const bool isFadingOut = std::signbit(fadingOutTime);
    const List<Ref<Renderer>> renderers = componentsInChildren<Renderer>();
    for (const Ref<Renderer>& renderer : renderers) {
        // Recorded only once, so a fade that begins halfway through another does not take a faded
        // alpha for the full one.
        if (!colors.contains(renderer))
            colors.set(renderer, renderer->material()->color());
        renderer->setEnabled(true);
    }

    // A flagged first fade in starts from 0. Others start from the highest present alpha, to carry
    // on from where the last one stopped.
    float alpha = !isFadingOut && std::exchange(logInitialFadeSequence, false) ? 0 : MaxAlpha();
    while (isFadingOut ? alpha >= 0 : alpha <= 1) {
        // A negative time gives a negative step: -0.5 with a frame of 0.1 seconds lowers alpha by
        // 0.2.
        alpha += Time::delta() / fadingOutTime;
        for (const Ref<Renderer>& renderer : renderers) {
            const Color own = colors.at(renderer);
            // A renderer may have gone during a wait. One whose own alpha is 0.4 stops rising
            // there while the shared value runs on to 1.
            if (renderer)
                renderer->material()->setColor(own.withAlpha(clampTo(alpha, 0.0f, own.a)));
        }
        co_yield nextFrame;
    }
    for (const Ref<Renderer>& renderer : renderers) {
        if (renderer && isFadingOut)
            renderer->setEnabled(false);
    }
    logInfo(std::string("fade sequence end : ") + (isFadingOut ? "True" : "False"));
}

} // namespace casino
