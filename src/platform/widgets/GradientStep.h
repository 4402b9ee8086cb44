#pragma once

#include "platform/math/Color.h"

namespace platform {

template <typename T>
class Description;
struct Pixel;

/// A colour along a label's gradient, which runs from 0 at the top to 1 at the bottom.
struct GradientStep {
    static void describe(Description<GradientStep>& type);
    static GradientStep fromBytes(float location, Pixel color);

    float location = 0;
    Color color;
};

} // namespace platform
