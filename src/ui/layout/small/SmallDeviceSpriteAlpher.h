#pragma once

#include "core/Prelude.h"
#include "ui/layout/small/SmallDeviceAdapter.h"

namespace casino {

/// Gives the widgets and texts below it another alpha on a small device.
class SmallDeviceSpriteAlpher : public SmallDeviceAdapter {
public:
    static void describe(Description<SmallDeviceSpriteAlpher>& type);

    float alpha = 1;

protected:
    void adapt() override;
};

} // namespace casino
