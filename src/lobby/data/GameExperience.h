#pragma once

#include "core/Prelude.h"

namespace casino {

class JSON;

/// The player's standing with one machine.
class GameExperience : public Counted {
public:
    // TODO(lobby): read it from the login data. Until then these members answer as an inactive feature would.
    static inline bool uaWrapperFTUEComplete = false;
    bool isPermanentUnlock = false;
    bool isPendingPlayerUnlock = false;
    static void populateAll(const List<Shared<JSON>>& data) {}
    static inline int totalSpinCount = 0;
    static void addSpin(const std::string& gameKey) {}
};

} // namespace casino
