#pragma once

#include "core/Prelude.h"

namespace platform {
class LineRenderer;
class TouchArea;
} // namespace platform

namespace casino {

/// Outlines touch areas for testers.
class ColliderVisualizer {
public:
    // TODO(devtools): no outline is drawn.
    static Ref<LineRenderer> drawVisualCollider(const Ref<TouchArea>& collider, bool animate, bool isClickedByVrenna)
    {
        return nullptr;
    }
};

} // namespace casino
