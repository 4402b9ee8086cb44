#pragma once

#include "bonus/wheel/WheelSpinner.h"

namespace casino {

/// Turns the path's final wheel, with that wheel's own sounds and no crowd.
class PTRWheelSpinner : public WheelSpinner {
public:
    PTRWheelSpinner(Ref<SceneObject> wheel, float desiredDegrees, Delegate<void()> callback, bool ccw,
        float desiredDeceleration, float secondSoundDelays, bool playCrowdNoises);

protected:
    void onRest() override;
};

} // namespace casino
