#pragma once

#include "bonus/modular/WheelGameModule.h"

namespace casino {

/// Stops the wheel at an angle of its own for each win index, for a wheel whose slices differ in size.
class WheelGameSetCustomWheelStopsModule : public WheelGameModule {
public:
    static void describe(Description<WheelGameSetCustomWheelStopsModule>& type);

    bool needsToSetCustomAngleForFinalStop(Shared<ModularChallengeGameOutcomeRound> currentRound) override
    {
        return true;
    }
    float executeSetCustomAngleForFinalStop(Shared<ModularChallengeGameOutcomeRound> currentRound) override;
    bool needsToExecuteOnNumberOfWheelSlicesChanged(int newSize) override { return true; }
    void executeOnNumberOfWheelSlicesChanged(int newSize) override;

    List<float> customAngles;
};

} // namespace casino
