/*
 * Declares an adapter with two target coordinates and a direction that picks which of them apply.
 */
#pragma once

#include "core/Prelude.h"
#include "platform/base/EnumNames.h"
#include "ui/layout/small/SmallDeviceAdapter.h"

namespace casino {

/// Moves its object on a small device.
class SmallDeviceLocationAdjuster : public SmallDeviceAdapter {
public:
    static void describe(Description<SmallDeviceLocationAdjuster>& type);

    enum class Direction { X, Y, BOTH };

    // These replace the coordinates rather than shift them, so 0 is a real position.
    float newXLocation = 0;
    float newYLocation = 0;
    Direction direction = Direction::BOTH;

protected:
    void adapt() override;
};

ENUM_NAMES(SmallDeviceLocationAdjuster::Direction, X, Y, BOTH);

} // namespace casino
