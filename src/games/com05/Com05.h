#pragma once

#include "slots/games/cascade/TumbleSlotBaseGame.h"

namespace casino {

/// The base game of the catapult's cascade machine: a won bonus animates only its bonus symbols, for a fixed time.
class Com05 : public TumbleSlotBaseGame {
public:
    static constexpr float BONUS_SYMBOLS_ANIMATION_TIME = 4.25f;

    Routine animateAllBonusSymbols() override;
};

} // namespace casino
