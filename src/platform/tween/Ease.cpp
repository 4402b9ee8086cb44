/*
 * Turns a tween's progress into the share of the way covered, by looking up a curve in a table
 * with the `Ease` value as its index. Accelerating shapes are written out, and `mirrored` and
 * `inOut` derive the decelerating and two-sided ones from them. `eased` answers both ends itself,
 * since some curves only come near them.
 */
#include "platform/tween/Ease.h"

#include "platform/math/Scalar.h"

#include <array>
#include <cmath>

namespace platform {

namespace {

constexpr float wobblePeriod = 0.3f;

using Curve = float (*)(float);

template <int exponent>
float power(float t)
{
    return std::pow(t, static_cast<float>(exponent));
}

float sine(float t)
{
    return 1 - std::cos(t * pi / 2);
}

float exponential(float t)
{
    return std::exp2(10 * (t - 1));
}

float circular(float t)
{
    return 1 - std::sqrt(1 - t * t);
}

float back(float t)
{
    constexpr float overshoot = 1.70158f;
    // Negative below about t = 0.63, which is the pull back before the way forward: at 0.5 it
    // gives about -0.088.
    return t * t * ((overshoot + 1) * t - overshoot);
}

float elastic(float t)
{
    // The quarter period puts a crest of the wave on t = 1, so that the curve arrives at 1.
    return -exponential(t) * std::sin((t - 1 - wobblePeriod / 4) * 2 * pi / wobblePeriod);
}

/// A fall and three ever lower hops, each a parabola.
float bounceOut(float t)
{
    // Stretched so that the landings, where a hop gives 1, fall on 1, 2, 2.5 and 2.75. Between
    // them it drops back by the hop's height, to 0.75 at 1.5.
    const float time = t * 2.75f;
    const auto hop = [time](float middle, float height) { return (time - middle) * (time - middle) + 1 - height; };
    if (time < 1)
        return hop(0, 1);
    if (time < 2)
        return hop(1.5f, 1 / 4.0f);
    if (time < 2.5f)
        return hop(2.25f, 1 / 16.0f);
    return hop(2.625f, 1 / 64.0f);
}

float spring(float t)
{
    // The fractional power needs a base that is not negative, so t must not exceed 1.
    const float swing = std::sin(t * pi * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f);
    return (swing + t) * (1 + 1.2f * (1 - t));
}

float punch(float t)
{
    return std::exp2(-10 * t) * std::sin(t * 2 * pi / wobblePeriod);
}

template <Curve curve>
float mirrored(float t)
{
    return 1 - curve(1 - t);
}

template <Curve curve>
float inOut(float t)
{
    // With a square, 0.25 gives 0.125 and 0.75 gives 0.875; the halves meet at 0.5.
    return t < 0.5f ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2;
}

// In the order of `Ease`.
constexpr std::array<Curve, static_cast<size_t>(Ease::Punch) + 1> curves{{
    power<2>,
    mirrored<power<2>>,
    inOut<power<2>>,
    power<3>,
    mirrored<power<3>>,
    inOut<power<3>>,
    power<4>,
    mirrored<power<4>>,
    inOut<power<4>>,
    power<5>,
    mirrored<power<5>>,
    inOut<power<5>>,
    sine,
    mirrored<sine>,
    inOut<sine>,
    exponential,
    mirrored<exponential>,
    inOut<exponential>,
    circular,
    mirrored<circular>,
    inOut<circular>,
    power<1>,
    spring,
    mirrored<bounceOut>,
    bounceOut,
    inOut<mirrored<bounceOut>>,
    back,
    mirrored<back>,
    inOut<back>,
    elastic,
    mirrored<elastic>,
    inOut<elastic>,
    punch,
}};

} // namespace

float eased(Ease ease, float progress)
{
    // `exponential(0)` is 1/1024, so without this the start would be a small jump.
    if (progress <= 0)
        return 0;
    if (progress >= 1)
        return ease == Ease::Punch ? 0 : 1;
    return curves.at(static_cast<size_t>(ease))(progress);
}

} // namespace platform
