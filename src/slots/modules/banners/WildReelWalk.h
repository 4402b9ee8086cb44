#pragma once

#include "core/Prelude.h"

namespace casino {

class StandardMutation;

/// The reels that a whole-reel mutation names, in the order in which its banners go down: the plain list, or group
/// after group of the grouped form, each reel with the symbol that it becomes.
class WildReelWalk {
public:
    static constexpr const char* GROUPED_TYPE = "multi_reel_advanced_replacement";

    struct Stop {
        int reel = 0;
        std::string symbol;
        /// Of the grouped form; 0 for the plain one.
        int group = 0;
        bool isLast = false;
    };

    static bool isGrouped(const StandardMutation& mutation);
    /// A group without its symbol is left out, as is everything of a mutation that has none.
    static List<Stop> of(const Shared<StandardMutation>& mutation);
    static bool contains(const List<Stop>& stops, int reel);
};

} // namespace casino
