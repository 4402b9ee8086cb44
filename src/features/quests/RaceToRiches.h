#pragma once

#include "core/Prelude.h"
#include "features/quests/Quest.h"

namespace casino {

/// The map quest.
class RaceToRiches : public Quest {
public:
    // TODO(quests): run the quest. Until then these members answer as an inactive feature would.
    RaceToRiches(const std::string& keyName, int endDate)
        : Quest(keyName, endDate, false)
    {
    }
    static bool isActive() { return false; }
    static inline std::string themeName;
};

} // namespace casino
