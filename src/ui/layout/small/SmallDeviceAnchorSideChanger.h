#pragma once

#include "core/Prelude.h"
#include "platform/widgets/Pivot.h"
#include "ui/layout/small/SmallDeviceAdapter.h"

namespace casino {

/// Anchors its object to another side on a small device.
class SmallDeviceAnchorSideChanger : public SmallDeviceAdapter {
public:
    static void describe(Description<SmallDeviceAnchorSideChanger>& type);

    Pivot newSide = Pivot::BottomLeft;

protected:
    void adapt() override;
};

} // namespace casino
