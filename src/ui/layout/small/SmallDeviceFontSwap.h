#pragma once

#include "core/Prelude.h"
#include "ui/layout/small/SmallDeviceAdapter.h"

namespace casino {

class UILabelStyle;

/// Gives a styled label another style and box on a small device.
class SmallDeviceFontSwap : public SmallDeviceAdapter {
public:
    static void describe(Description<SmallDeviceFontSwap>& type);

    Ref<UILabelStyle> alternateFontStyle;
    int newMaxHeight = -1;
    int newMaxWidth = -1;
    int newLineSpacing = 0;

protected:
    void adapt() override;
};

} // namespace casino
