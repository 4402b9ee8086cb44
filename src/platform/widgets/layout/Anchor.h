#pragma once

#include "platform/widgets/Pivot.h"
#include "platform/widgets/layout/ContainerFitter.h"

namespace platform {

/// Keeps its object at a point of the screen, or of a widget or panel, while it is enabled.
class Anchor : public ContainerFitter {
public:
    static void describe(Description<Anchor>& type);

    void refresh() override;

    Pivot side = Pivot::Center;
    /// In fractions of the container's size.
    Vec2 relativeOffset;
    /// In the units of the object's parent.
    Vec2 pixelOffset;

protected:
    int updateOrder() const override { return -10; }
};

} // namespace platform
