#pragma once

#include "bonus/wheel/WheelMotion.h"
#include "core/Prelude.h"
#include "platform/scene/SceneObject.h"

namespace casino {

/// Spins a flat wheel onto an angle, with the sounds of a machine's wheel or of a dialog's.
class WheelSpinner : public WheelMotion {
public:
    static constexpr float FAST_DECELERATION_THRESHOLD = -300;

    /// Starts at once. To rest on the same angle, a counter-clockwise spin is given 360 minus it.
    WheelSpinner(Ref<SceneObject> wheel, float desiredDegrees, Delegate<void()> callback, bool ccw = false,
        float desiredDeceleration = USUAL_DECELERATION, float secondSoundDelays = 0, bool playCrowdNoises = true,
        bool handleWheelStopSoundsInModule = false);

    /// Into -180 to 180.
    float rotFromDeg(float degInput) const override;

    const std::string& getDecelSound() const { return wheelDecelerate; }

    static bool isSpecialWinDialogShowing();

protected:
    /// For a subclass that sets sounds of its own before it calls startSpin().
    WheelSpinner() = default;

    void startSpin(Ref<SceneObject> wheel, float desiredDegrees, Delegate<void()> callback, bool ccw,
        float desiredDeceleration, float secondSoundDelays);
    void showAngle(float degrees) override;
    void onTopSpeed() override;
    void onSlowingDown() override;
    void onRest() override;

    bool isDialogWheel = false;
    bool isPlayingCrowdNoises = true;
    bool handleWheelStopSoundsInModule = false;

    // The sounds of a wheel in a dialog.
    std::string wheelStart = "wheel_start";
    std::string wowWheelSpin = "spin_wheel_wow";
    std::string wheelLoop = "wheel_loop";
    std::string wheelDecelerate = "decel_wheel";
    std::string wheelDecelerateThreeSecs = "wheel_decelerate_3sec";
    std::string wheelSlowMusic;
    std::string wheelStop = "wheel_stop";

private:
    void playStartSounds(float secondSoundDelays);
    void playMachineStopSounds();
};

} // namespace casino
