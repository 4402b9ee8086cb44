#pragma once

#include "bonus/wheel/WheelPointer.h"
#include "core/Prelude.h"
#include "platform/scene/SceneObject.h"

namespace platform {
class Label;
class Sprite;
} // namespace platform

namespace casino {

/// A pointer that can light up.
class WheelPointerWithGlow : public WheelPointer {
public:
    WheelPointerWithGlow(Ref<Sprite> clip, Ref<SceneObject> glowObject, int pointerMask, int sliceOffset,
        int multiplier, Ref<Label> multiplierTextField, bool active);

    Ref<SceneObject> glowObject;
};

} // namespace casino
