#pragma once

#include "core/Prelude.h"
#include "platform/base/EnumNames.h"
#include "platform/scene/Component.h"

namespace casino {

/// Fans its children out at even angles, in the order of their names.
class UIRotationGrid : public Component {
public:
    static void describe(Description<UIRotationGrid>& type);

    enum class Axis { X, Y, Z };

    void reposition();

    Axis rotationAxis = Axis::X;
    float totalAngle = 360;
    float startingOffset = 0;
    bool isClockwise = true;
    bool repositionNow = false;

protected:
    void onStart() override { reposition(); }

    void update() override;
};

ENUM_NAMES(UIRotationGrid::Axis, X, Y, Z);

} // namespace casino
