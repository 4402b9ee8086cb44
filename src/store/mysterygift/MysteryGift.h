#pragma once

#include "core/Prelude.h"

namespace casino {

class GameTimerRange;
class JSON;

/// The mystery gifts that spins brought and that wait to be shown, and the windows of the events that raise their
/// chance. The server decides every gift; this only queues them and picks the dialog of the machine's kind.
class MysteryGift {
public:
    /// Builds both windows from the live data, replacing those held.
    static void init();
    static bool canHaveIncreasedMysteryGiftChance();
    static bool isIncreasedMysteryGiftChance();
    static bool isIncreasedBigSliceChance();
    /// Takes the outcome off the queue and opens it in the current machine's dialog, if it has one.
    static void showGift(const Shared<JSON>& outcome);
    static void resetStaticClassData();

    /// Oldest first, each a bonus-game outcome as the server sent it.
    static inline List<Shared<JSON>> outcomes;
    static inline Shared<GameTimerRange> increasedMysteryGiftChanceRange;
    static inline Shared<GameTimerRange> increasedBigSliceChanceRange;
};

} // namespace casino
