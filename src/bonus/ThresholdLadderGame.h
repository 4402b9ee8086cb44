#pragma once

#include "core/Prelude.h"

namespace casino {

class JSON;

/// The static data of a ladder bonus.
class ThresholdLadderGame {
public:
    // TODO(ladder bonus): fill the registry. Until then these members answer as an inactive feature would.
    static void populateAll(const List<Shared<JSON>>& data) {}
};

} // namespace casino
