#pragma once

#include "core/Prelude.h"

namespace casino {

/// The tournaments.
class Tournaments {
public:
    // TODO(tournaments): not built yet; these members answer as an inactive feature would.
    static void registerEventDelegates() {}
    static void getUpdatedInfo(const std::string& gameKey) {}
};

} // namespace casino
