#pragma once

#include "platform/base/EnumNames.h"
#include "platform/widgets/layout/ContainerFitter.h"

namespace platform {

/// Keeps its object's local scale, and so its widget's size, at a share of the screen or of a widget or panel.
class Stretch : public ContainerFitter {
public:
    enum class Style { None, Horizontal, Vertical, Both, BasedOnHeight, FillKeepingRatio, FitKeepingRatio };

    static void describe(Description<Stretch>& type);

    void refresh() override;

    Style style = Style::Both;
    Vec2 relativeSize = Vec2::one();
    /// Added to the size.
    Vec2 pixelOffset;
    /// The proportions that the last two styles keep.
    Vec2 initialSize = Vec2::one();

protected:
    int updateOrder() const override { return -20; }
};

ENUM_NAMES(Stretch::Style, None, Horizontal, Vertical, Both, BasedOnHeight, FillKeepingRatio, FitKeepingRatio);

} // namespace platform
