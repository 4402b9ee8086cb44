#pragma once

#include "bonus/outcomes/BaseBonusGameOutcome.h"

namespace casino {

/// The rounds of a bonus that is put together from modules.
class ModularChallengeGameOutcome : public BaseBonusGameOutcome {
public:
    // TODO(modular bonuses): read the rounds.
    enum class ModularChallengeGameOutcomTypeEnum {
        UNDEFINED = -1,
        PICKEM_OUTCOME_TYPE,
        WHEEL_OUTCOME_TYPE,
        NEW_BASE_BONUS_OUTCOME_TYPE,
    };
};

} // namespace casino
