#pragma once

#include "core/Prelude.h"

namespace casino {

class GameTimerRange;
class JSON;

/// The mystery gifts of some machines.
class MysteryGift {
public:
    // TODO(rewards): give the gifts. Until then these members answer as an inactive feature would.
    static void init() {}

    static inline List<Shared<JSON>> outcomes;
    static void showGift(const Shared<JSON>& outcome) { outcomes.remove(outcome); }
    static bool isIncreasedBigSliceChance() { return false; }
    static bool isIncreasedMysteryGiftChance() { return false; }
    static inline Shared<GameTimerRange> increasedMysteryGiftChanceRange;
    static inline Shared<GameTimerRange> increasedBigSliceChanceRange;
};

} // namespace casino
