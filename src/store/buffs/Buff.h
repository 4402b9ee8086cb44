#pragma once

#include "core/Prelude.h"

namespace casino {

class JSON;

/// A time-limited modifier of the player's play.
class Buff {
public:
    // TODO(buffs): apply them. Until then these members answer as an inactive feature would.
    static void init(const List<Shared<JSON>>& data) {}
    static void registerEventDelegates() {}
    static inline bool isPlayerBuffsApplied = true;
};

} // namespace casino
