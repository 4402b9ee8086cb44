#pragma once

#include "bonus/modular/ChallengeGameModule.h"
#include "bonus/picking/configurable/JackpotLabel.h"

namespace casino {

/// Writes the amounts of a pay-table group on a jackpot ladder's rungs as the round is set up, the smallest lowest.
class JackpotLadderGameModule : public ChallengeGameModule {
public:
    static void describe(Description<JackpotLadderGameModule>& type);

    void executeOnRoundInit(Ref<ModularChallengeGameVariant> round) override;

    JackpotLadderAnimationData jackpotRanks;
    /// Empty for the first group whose cards carry credits.
    std::string winningGroupNameOverride;

private:
    List<int64_t> ladderAmounts() const;
};

} // namespace casino
