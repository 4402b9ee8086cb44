#pragma once

#include "core/Prelude.h"

namespace casino {

/// How two objects lie over one another on the screen as it stands, in pixels that the one on top alone decides while
/// the other also draws there. Edges and see-through parts, where both show, count for neither.
struct Layering {
    int firstOnTop = 0;
    int secondOnTop = 0;
};

/// Paints the screen with each object hidden from the cameras in turn, without letting any time pass.
Layering layeringOf(const Ref<SceneObject>& first, const Ref<SceneObject>& second);

} // namespace casino
