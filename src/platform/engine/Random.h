#pragma once

#include "platform/math/Vector.h"

#include <cstdint>

/// The game's one source of chance, which a seed fixes. Not for secrets.
namespace platform::Random {

void seed(uint64_t seed);

/// From `low` up to but not including `high`; `low` if they are equal.
int range(int low, int high);

/// Both bounds are included.
float range(float low, float high);

/// From 0 to 1.
float value();

Vec2 insideUnitCircle();
Vec3 insideUnitSphere();

} // namespace platform::Random
