#pragma once

#include "core/Prelude.h"
#include "platform/scene/Component.h"

namespace casino {

/// An aid to laying out a wheel: it turns its children evenly round the clock. In play it switches itself off.
class WheelWedgeSpacer : public Component {
public:
    static void describe(Description<WheelWedgeSpacer>& type);

    void doSpacing();

    bool spaceNow = false;

protected:
    void onCreate() override { setEnabled(false); }

    void update() override;
};

} // namespace casino
