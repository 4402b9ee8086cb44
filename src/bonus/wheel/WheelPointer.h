#pragma once

#include "core/Prelude.h"

namespace platform {
class Label;
class Sprite;
} // namespace platform

namespace casino {

/// One pointer of a wheel that has several.
class WheelPointer : public Counted {
public:
    WheelPointer(Ref<Sprite> clip, int pointerMask, int sliceOffset, int multiplier, Ref<Label> multiplierTextField,
        bool active);

    Ref<Sprite> clip;
    /// The key by which a pick reveals it.
    int pointerMask;
    int multiplier;
    Ref<Label> multiplierTextField;
    bool active;
    /// How many slices it stands after the main pointer.
    int sliceOffset;
};

} // namespace casino
