#include "features/quests/PTRWheelSpinner.h"

namespace casino {

PTRWheelSpinner::PTRWheelSpinner(Ref<SceneObject> wheel, float desiredDegrees, Delegate<void()> callback, bool ccw,
    float desiredDeceleration, float secondSoundDelays, bool playCrowdNoises)
{
    wheelStart = "start_wheel";
    wheelLoop = "loop_wheel";
    wheelDecelerateThreeSecs = "decel_wheel_3_sec";
    wheelStop.clear();
    isPlayingCrowdNoises = playCrowdNoises;
    // The delays of a second sound belong to other wheels.
    startSpin(std::move(wheel), desiredDegrees, std::move(callback), ccw, desiredDeceleration, 0);
}

void PTRWheelSpinner::onRest()
{
    // Its stop has no sound of its own: the dialog plays the fanfare.
    if (isDialogWheel)
        finish();
    else
        WheelSpinner::onRest();
}

} // namespace casino
