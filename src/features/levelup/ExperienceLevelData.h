#pragma once

#include "core/Prelude.h"

#include <limits>

namespace casino {

class JSON;

/// One level: the experience that reaches it, and what reaching it awards.
class ExperienceLevelData {
public:
    static void populateStartup();

    /// The first row that comes for a level stays in force.
    static void populateAll(const List<Shared<JSON>>& sourceArray);
    static Shared<ExperienceLevelData> find(int level);
    static void resetStaticClassData();

    static inline int maxLevel = std::numeric_limits<int>::max();

    int level = 0;
    int64_t requiredXp = 0;
    int64_t bonusAmt = 0;
    int bonusVIPPoints = 0;

    // The event that reaches the level sets these.
    int vipMultiplier = 1;
    int64_t levelUpBonusAmount = 0;
};

} // namespace casino
