#pragma once

#include "core/Prelude.h"
#include "ui/layout/small/SmallDeviceAdapter.h"

namespace casino {

/// Resizes a box-shaped touch area on a small device.
class SmallDeviceBoxColliderScaler : public SmallDeviceAdapter {
public:
    static void describe(Description<SmallDeviceBoxColliderScaler>& type);

    /// 0 leaves the axis alone.
    float xFactor = 0;
    float yFactor = 0;

protected:
    void adapt() override;
};

} // namespace casino
