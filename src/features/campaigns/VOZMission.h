#pragma once

#include "features/campaigns/Mission.h"

namespace casino {

/// A mission of the themed lobby's campaign.
class VOZMission : public Mission {
public:
    // TODO(campaigns): the themed lobby's own missions. Until then no machine's goals count as met.
    bool isCompleteByGame(const std::string& gameKey) const { return false; }
};

} // namespace casino
