#pragma once

#include "slots/modules/ambient/AmbientEffectModule.h"

namespace platform {
class Transform;
} // namespace platform

namespace casino {

/// An ambient effect that only comes while autospins run, each time at a spot drawn from its list.
class MovingAmbientEffectModule : public AmbientEffectModule {
public:
    static void describe(Description<MovingAmbientEffectModule>& type);

    Routine animationCallback() override;

protected:
    List<Ref<Transform>> ambientLocations;
    bool skipAnimation = false;
};

} // namespace casino
