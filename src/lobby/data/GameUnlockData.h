#pragma once

#include "core/Prelude.h"

namespace casino {

class JSON;

/// The levels at which machines unlock.
class GameUnlockData {
public:
    // TODO(lobby): fill the table. Until then these members answer as an inactive feature would.
    static void populateAll(const List<Shared<JSON>>& data) {}
};

} // namespace casino
