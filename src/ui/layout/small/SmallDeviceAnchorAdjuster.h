#pragma once

#include "core/Prelude.h"
#include "ui/layout/small/SmallDeviceAdapter.h"

namespace casino {

/// Gives an anchor other offsets on a small device.
class SmallDeviceAnchorAdjuster : public SmallDeviceAdapter {
public:
    static void describe(Description<SmallDeviceAnchorAdjuster>& type);

    float newRelativeX = 0;
    float newRelativeY = 0;
    int newPixelOffsetX = 0;
    int newPixelOffsetY = 0;

protected:
    void adapt() override;
};

} // namespace casino
