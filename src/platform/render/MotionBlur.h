#pragma once

#include "platform/scene/Component.h"

namespace platform {

struct Shader;

/// Smears what the camera on the same object shows along its vertical axis, as a fast movement does, while it is
/// enabled. Each picture is drawn again a few times behind itself, fainter the farther it trails.
class MotionBlur : public Component {
public:
    static void describe(Description<MotionBlur>& type);

    const Shader* shader = nullptr;
    /// How opaque the nearest copy is, from 0 to 1.
    float blurAmount = 0.45f;
    /// How far the farthest copy trails, as a share of the view's height.
    float trailLength = 0.06f;
    int copies = 2;
};

} // namespace platform
