#pragma once

#include "slots/games/SlotBaseGame.h"

namespace casino {

/// The cyclone fields' base game, which plays the reels as every machine does: its stop adds nothing of its own.
class Oz03 : public SlotBaseGame {
public:
    void reelsStoppedCallback() override;
};

} // namespace casino
