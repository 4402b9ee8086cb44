#pragma once

#include <cstdint>
#include <string>

namespace casino {

/// How one round of a free-spin battle went.
struct FreeSpinBattleMultiplier {
    std::string hit;
    int numberOfStrikes = 0;
    int64_t currentJackpot = 0;
    std::string battleResult;
};

} // namespace casino
