#pragma once

#include "core/Prelude.h"

namespace casino {

class JSON;

/// A family of machines.
class LobbyGameGroup {
public:
    // TODO(lobby): fill the catalogue. Until then these members answer as an inactive feature would.
    static void populateAll(const List<Shared<JSON>>& data) {}
    std::string license;
};

} // namespace casino
