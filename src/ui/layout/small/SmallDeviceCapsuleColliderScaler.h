#pragma once

#include "core/Prelude.h"
#include "ui/layout/small/SmallDeviceAdapter.h"

namespace casino {

/// Resizes a capsule-shaped touch area on a small device.
class SmallDeviceCapsuleColliderScaler : public SmallDeviceAdapter {
public:
    static void describe(Description<SmallDeviceCapsuleColliderScaler>& type);

    float radiusFactor = 1;
    float heightFactor = 1;

protected:
    void adapt() override;
};

} // namespace casino
