#pragma once

#include "core/Prelude.h"
#include "ui/layout/small/SmallDeviceAdapter.h"

namespace platform {
class Material;
} // namespace platform

namespace casino {

/// Gives a rich text another material, box and spacing on a small device.
class SmallDeviceSdfTextAdjuster : public SmallDeviceAdapter {
public:
    static void describe(Description<SmallDeviceSdfTextAdjuster>& type);

    Shared<Material> alternateMaterial;
    /// 0 leaves these three alone.
    int newMaxHeight = 0;
    int newMaxWidth = 0;
    int newMaxFontSize = 0;
    /// Always applied.
    int newLineSpacing = 0;

protected:
    void adapt() override;
};

} // namespace casino
