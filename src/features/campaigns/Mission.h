#pragma once

#include "core/Prelude.h"

namespace casino {

class Objective;

/// One step of a campaign, made of objectives.
class Mission {
public:
    // TODO(campaigns): follow the objectives. Until then these members answer as an inactive feature would.
    bool isComplete = false;
    int numObjectivesCompleted() const { return 0; }
    List<Shared<Objective>> objectives;
};

} // namespace casino
