/*
 * Every draw comes from one shared generator: the points use the float range(), that uses value(),
 * and value() uses the integer range(), so one seed repeats the results of the same calls.
 */
#include "platform/engine/Random.h"

#include <random>

namespace platform::Random {

static std::mt19937_64 generator{std::random_device()()};

void seed(uint64_t seed)
{
    generator.seed(seed);
}

int range(int low, int high)
{
    if (low == high)
        return low;
    // Swapped bounds still leave out `high`: range(5, 2) draws from 3 to 5.
    return low < high ? std::uniform_int_distribution(low, high - 1)(generator)
                      : std::uniform_int_distribution(high + 1, low)(generator);
}

float range(float low, float high)
{
    return low + (high - low) * value();
}

float value()
{
    // A float holds every whole number up to 2^24 exactly. The + 1 below lets the draw reach
    // `steps`, and so 1.
    constexpr int steps = 1 << 24;
    return static_cast<float>(range(0, steps + 1)) / steps;
}

Vec2 insideUnitCircle()
{
    while (true) {
        const Vec2 point{range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
        if (point.lengthSquared() <= 1)
            return point;
    }
}

Vec3 insideUnitSphere()
{
    while (true) {
        const Vec3 point{range(-1.0f, 1.0f), range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
        if (point.lengthSquared() <= 1)
            return point;
    }
}

} // namespace platform::Random
