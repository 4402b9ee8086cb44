#pragma once

#include "core/Prelude.h"
#include "platform/math/Bounds.h"

#include <limits>
#include <optional>

namespace casino {

/// A band of screen rows, counted from the bottom of the window.
struct Span {
    float low = std::numeric_limits<float>::max();
    float high = std::numeric_limits<float>::lowest();

    bool empty() const { return low > high; }
};

/// The screen rows, from the bottom, of what the object and its active children draw, through whichever camera
/// shows each of them.
Span screenRowsOf(const Ref<SceneObject>& object);

/// The screen rectangle, in pixels from the bottom left, of what the object and its active children draw, through
/// whichever camera shows each of them; none when nothing of it shows.
std::optional<Bounds> screenAreaOf(const Ref<SceneObject>& object);

} // namespace casino
