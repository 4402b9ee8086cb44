/*
 * Holds a touch as plain values, so that Input can hand out device touches and simulated ones as
 * the same type.
 */
#pragma once

#include "core/Prelude.h"
#include "platform/input/RawInput.h"

namespace casino {

/// One finger on the screen, real or simulated.
struct Touch {
    Touch(const RawTouch& touch)
        : Touch(touch.deltaPosition, touch.deltaTime, touch.fingerId, touch.phase, touch.position, touch.tapCount)
    {
    }

    // simulatedTouch fills these by position from a braced list, so the order of the parameters
    // matters.
    Touch(Vec2 deltaPosition, float deltaTime, int fingerId, TouchPhase phase, Vec2 position, int tapCount)
        : deltaPosition(deltaPosition)
        , deltaTime(deltaTime)
        , fingerId(fingerId)
        , phase(phase)
        , position(position)
        , tapCount(tapCount)
    {
    }

    Vec2 deltaPosition;
    float deltaTime;
    int fingerId;
    TouchPhase phase;
    Vec2 position;
    int tapCount;
};

} // namespace casino
