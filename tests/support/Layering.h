#pragma once

#include "core/Prelude.h"
#include "platform/math/Bounds.h"

#include <optional>

namespace casino {

/// How two objects lie over one another on the screen as it stands, in pixels that the one on top alone decides while
/// the other also draws there. Edges and see-through parts, where both show, count for neither.
struct Layering {
    int firstOnTop = 0;
    int secondOnTop = 0;
};

/// Paints the screen with each object hidden from the cameras in turn, without letting any time pass.
Layering layeringOf(const Ref<SceneObject>& first, const Ref<SceneObject>& second);

/// How a part lies over the rest of a whole that may hold it, as a celebration over the machine that shows it: the
/// second of the layering is everything of the whole but the part.
Layering layeringWithin(const Ref<SceneObject>& part, const Ref<SceneObject>& whole);

/// How many pixels of the screen as it stands change when the objects are hidden from the cameras: none for objects
/// that are hidden already or wholly covered. Given an area (in pixels from the bottom left), only those outside it.
int pixelsShownBy(const List<Ref<SceneObject>>& objects, const std::optional<Bounds>& outside = {});

} // namespace casino
