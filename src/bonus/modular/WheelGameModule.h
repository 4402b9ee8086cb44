#pragma once

#include "bonus/modular/ChallengeGameModule.h"

namespace casino {

class ModularChallengeGameOutcomeRound;
class ModularWheelGameVariant;

/// A module that acts at the phases of a wheel round: the spin, its end, the moment before the game moves on, and the
/// choice of where the wheel comes to rest.
class WheelGameModule : public ChallengeGameModule {
public:
    static void describe(Description<WheelGameModule>& type) {}

    virtual bool needsToExecuteOnSpin() { return false; }
    virtual Routine executeOnSpin() { return {}; }
    virtual bool needsToExecuteOnSpinComplete() { return false; }
    virtual Routine executeOnSpinComplete() { return {}; }
    virtual bool needsToExecuteBeforeAdvanceRound() { return false; }
    virtual Routine executeBeforeAdvanceRound() { return {}; }
    virtual bool needsToSetCustomAngleForFinalStop(Shared<ModularChallengeGameOutcomeRound> currentRound)
    {
        return false;
    }
    /// Degrees, or -1 when the module cannot place the round's win.
    virtual float executeSetCustomAngleForFinalStop(Shared<ModularChallengeGameOutcomeRound> currentRound)
    {
        return -1;
    }
    virtual bool needsToExecuteOnNumberOfWheelSlicesChanged(int newSize) { return false; }
    virtual void executeOnNumberOfWheelSlicesChanged(int newSize) {}

protected:
    /// Empty on a round that is not a wheel.
    Ref<ModularWheelGameVariant> wheelVariant() const;
};

} // namespace casino
