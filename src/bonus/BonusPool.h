#pragma once

#include "core/Prelude.h"

namespace casino {

class JSON;

/// The bonus pools of base games.
class BonusPool {
public:
    // TODO(bonus pools): fill the registry. Until then these members answer as an inactive feature would.
    static void populateAll(const List<Shared<JSON>>& data) {}
};

} // namespace casino
