#pragma once

#include "core/Prelude.h"
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace casino {

/// Holds a button's background at a fixed size on a small device, whatever else resizes it.
class SmallDeviceBackgroundSizeEnforcer : public Component {
public:
    static void describe(Description<SmallDeviceBackgroundSizeEnforcer>& type);

    Ref<SceneObject> backgroundImageToEnforce;
    int fixedSizeX = 0;
    int fixedSizeY = 0;
    bool adjustCollider = true;

protected:
    void onCreate() override;
    void update() override;

private:
    Vec3 localScaleToEnforce;
};

} // namespace casino
