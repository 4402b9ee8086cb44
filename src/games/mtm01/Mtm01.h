#pragma once

#include "slots/games/SlotBaseGame.h"

namespace casino {

/// The machine whose fifth reel tells with a sound of each bonus symbol on it which bonus it brings.
class Mtm01 : public SlotBaseGame {
public:
    static constexpr int BONUS_SOUND_REEL = 4;

    Routine playBonusAcquiredEffects() override;
};

} // namespace casino
