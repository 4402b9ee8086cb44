#pragma once

#include "core/Prelude.h"
#include "platform/scene/Component.h"

namespace casino {

/// Trims a camera's viewport on small devices.
class PerspectiveCameraAspectAdjuster : public Component {
public:
    static void describe(Description<PerspectiveCameraAspectAdjuster>& type);

    bool fixSmallDeviceViewportRect = true;

protected:
    void onCreate() override;
};

} // namespace casino
