/*
 * Swings characters back and forth in a routine that update starts when animateNow is set. Each
 * character has its own random limit, speed and first direction. Clearing animateNow lets the
 * swing settle to rest before the routine ends.
 */
#include "media/text/effects/SdfTextJiggle.h"

#include "core/math/CommonMath.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/math/Scalar.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "ui/text/SdfTextExtensionFunctions.h"

#include <algorithm>
#include <cmath>

namespace casino {

REGISTER_COMPONENT(SdfTextJiggle, Component);

void SdfTextJiggle::describe(Description<SdfTextJiggle>& type)
{
    type.field("sdfText", &SdfTextJiggle::sdfText)
        .field("animateNow", &SdfTextJiggle::animateNow)
        .field("minRotation", &SdfTextJiggle::minRotation)
        .field("maxRotation", &SdfTextJiggle::maxRotation)
        .field("minSpeed", &SdfTextJiggle::minSpeed)
        .field("maxSpeed", &SdfTextJiggle::maxSpeed);
}

void SdfTextJiggle::onCreate()
{
    if (!sdfText)
        sdfText = component<RichText>();
}

void SdfTextJiggle::update()
{
    if (sdfText && animateNow && !isAnimating)
        startRoutine(jiggle());
}

void SdfTextJiggle::onDisable()
{
    stopRoutines();
    // The stopped routine can't clear this itself, and update would never start another while it
    // is set.
    isAnimating = false;
}

Routine SdfTextJiggle::jiggle()
{
    isAnimating = true;
    List<Rocker> rockers;
    while (rockers.count() < sdfText->characterCount())
        rockers.push_back({0, Random::range(minRotation, maxRotation),
            Random::range(minSpeed, maxSpeed) * static_cast<float>(CommonMath::randomSign())});

    while (animateNow) {
        for (Rocker& rocker : rockers) {
            // Putting the rotation back on the limit matters as much as turning round: after a
            // long frame's overshoot, a short frame might not get back inside, and the next test
            // would send it outwards again. With a limit of 8, 8.4 becomes 8.
            if (std::abs(rocker.rotation) >= rocker.limit) {
                rocker.rotation = std::copysign(rocker.limit, rocker.velocity);
                rocker.velocity = -rocker.velocity;
            }
            rocker.rotation += rocker.velocity * Time::delta();
        }
        show(rockers);
        co_yield nextFrame;
    }

    constexpr float settleSeconds = 0.25f;
    for (float elapsed = 0; elapsed < settleSeconds;) {
        elapsed += Time::delta();
        // The factors compound, so two frames of 0.05 seconds leave 0.8 times 0.6, or 0.48, of the
        // swing. The last factor is 0, which ends the text upright.
        for (Rocker& rocker : rockers)
            rocker.rotation *= 1 - clamp01(elapsed / settleSeconds);
        show(rockers);
        co_yield nextFrame;
    }
    // A request made while the text settles is dropped here.
    animateNow = false;
    isAnimating = false;
}

void SdfTextJiggle::show(const List<Rocker>& rockers)
{
    sdfText->forceUpdate();
    // The rockers are counted once at the start, so the text may since have grown or shrunk.
    for (int i = 0; i < std::min(rockers.count(), sdfText->characterCount()); ++i)
        SdfTextExtensionFunctions::transformCharacterRotation(sdfText, i, rockers[i].rotation);
}

} // namespace casino
