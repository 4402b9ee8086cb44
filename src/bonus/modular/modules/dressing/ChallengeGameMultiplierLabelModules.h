#pragma once

#include "bonus/modular/ChallengeGameModule.h"

namespace casino {

/// Shows a multiplier of its own in the round's multiplier label as the round is set up.
class ChallengeGameOverrideInitialMultiplierLabelOnInitModule : public ChallengeGameModule {
public:
    static void describe(Description<ChallengeGameOverrideInitialMultiplierLabelOnInitModule>& type);

    void executeOnRoundInit(Ref<ModularChallengeGameVariant> round) override;

    int initialMultiplierDisplayOverride = 1;
};

/// Sets the game's multiplier as the round starts.
class ChallengeGameOverrideInitialMultiplierValueOnRoundStartModule : public ChallengeGameModule {
public:
    static void describe(Description<ChallengeGameOverrideInitialMultiplierValueOnRoundStartModule>& type);

    bool needsToExecuteOnRoundStart() override { return true; }
    Routine executeOnRoundStart() override;

    int initialMultiplierOverride = 1;
};

/// Shows the base game's bet level in the round's multiplier label as the round starts.
class ChallengeGameSetMultiplierLabelToReelGameValueOnRoundStartModule : public ChallengeGameModule {
public:
    static void describe(Description<ChallengeGameSetMultiplierLabelToReelGameValueOnRoundStartModule>& type) {}

    bool needsToExecuteOnRoundStart() override;
};

} // namespace casino
