/*
 * Runs a wave over the text in which each character waits its turn, grows to throbScale and
 * shrinks back to 1. The wave() routine decides which characters have been reached, and advance()
 * moves each one through its modes until all are finished.
 */
#include "media/text/effects/SdfTextThrobWave.h"

#include "platform/engine/Time.h"
#include "platform/math/Scalar.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "ui/text/SdfTextExtensionFunctions.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(SdfTextThrobWave, Component);

void SdfTextThrobWave::describe(Description<SdfTextThrobWave>& type)
{
    type.field("sdfText", &SdfTextThrobWave::sdfText)
        .field("animateNow", &SdfTextThrobWave::animateNow)
        .field("throbScale", &SdfTextThrobWave::throbScale)
        .field("throbSpeed", &SdfTextThrobWave::throbSpeed)
        .field("waveDuration", &SdfTextThrobWave::waveDuration);
}

void SdfTextThrobWave::onCreate()
{
    if (!sdfText)
        sdfText = component<RichText>();
}

void SdfTextThrobWave::update()
{
    // The exchange uses up the request even while a wave is running, so it is dropped rather than
    // queued. Without a text the request stays set.
    if (sdfText && std::exchange(animateNow, false) && !isAnimating)
        startRoutine(wave());
}

void SdfTextThrobWave::onDisable()
{
    stopRoutines();
    // Stopping the routine skips its own reset, without which no later wave could start.
    isAnimating = false;
}

Routine SdfTextThrobWave::wave()
{
    isAnimating = true;
    List<Throb> throbs(sdfText->characterCount());
    const auto isUnfinished = [](const Throb& throb) { return throb.mode != ThrobMode::FINISHED; };
    for (float elapsed = 0; std::ranges::any_of(throbs, isUnfinished); elapsed += Time::delta()) {
        sdfText->forceUpdate();
        // Testing the end first also avoids dividing by a waveDuration of 0, which reaches all
        // characters at once.
        const float reached = elapsed >= waveDuration ? 1 : elapsed / waveDuration;
        for (int i = 0; i < throbs.count(); ++i) {
            // With ten characters and half the duration gone, indices 0 to 5 have been reached.
            // Index 0 starts on the first frame.
            advance(throbs[i], static_cast<float>(i) <= reached * static_cast<float>(throbs.count()));
            if (i < sdfText->characterCount())
                SdfTextExtensionFunctions::transformCharacterScale(sdfText, i, throbs[i].scale);
        }
        co_yield nextFrame;
    }
    isAnimating = false;
}

void SdfTextThrobWave::advance(Throb& throb, bool isReached) const
{
    if (throb.mode == ThrobMode::WAITING && isReached)
        throb.mode = ThrobMode::UP;
    if (throb.mode != ThrobMode::UP && throb.mode != ThrobMode::DOWN)
        return;
    const bool isGrowing = throb.mode == ThrobMode::UP;
    const float goal = isGrowing ? throbScale : 1;
    throb.scale = moveTowards(throb.scale, goal, throbSpeed * Time::delta());
    // The exact comparison relies on moveTowards stopping on the goal rather than passing it. From
    // 1 to 2 at a speed of 5 takes about 0.2 seconds each way.
    if (throb.scale == goal)
        throb.mode = isGrowing ? ThrobMode::DOWN : ThrobMode::FINISHED;
}

} // namespace casino
