#pragma once

#include "core/Prelude.h"
#include "platform/scene/Component.h"

namespace casino {

/// Changes one setting of its object on a small device, and then removes itself on every device.
class SmallDeviceAdapter : public Component {
protected:
    virtual void adapt() {}
    void onCreate() override;
};

} // namespace casino
