/*
 * Declares a wheel module that keeps its shake state in fields, because three phase hooks and a
 * separately running routine share it.
 */
#pragma once

#include "bonus/modular/WheelGameModule.h"
#include "platform/math/Quat.h"

namespace casino {

class WheelSpinner;

/// Shakes the wheel's pointer while the wheel turns, the harder the faster it goes.
class WheelGamePointerShakeModule : public WheelGameModule {
public:
    static void describe(Description<WheelGamePointerShakeModule>& type);

    bool needsToExecuteOnRoundInit() override { return true; }
    void executeOnRoundInit(Ref<ModularChallengeGameVariant> round) override;
    bool needsToExecuteOnSpin() override { return true; }
    Routine executeOnSpin() override;
    bool needsToExecuteOnSpinComplete() override { return true; }
    Routine executeOnSpinComplete() override;
    Routine shakePointer();

    Ref<Transform> targetObject;
    Ref<ModularWheelGameVariant> wheelToMatch;
    // Dropped when the spin completes, so that the next spin takes the wheel's current one.
    Shared<WheelSpinner> wheelSpinner;
    float maxRotationAngle = 35;
    // Higher values make the pointer follow its random targets more quickly.
    float smoothing = 3;
    Quat originalRotation;
    Quat maxRotation;
    Quat randomRotation;
    bool isShaking = false;
    // The wheel's speed as a share of its maximum, recalculated on each pass that has a spinner.
    float shakeIntensity = 1;
};

} // namespace casino
