#pragma once

#include "slots/games/FreeSpinGame.h"

namespace casino {

/// The goblin inventors' free spins, which open with their own tune.
class Nitwicks01FreeSpins : public FreeSpinGame {
public:
    static constexpr const char* FREE_SPIN_INTRO_MUSIC = "IntroFreespinNitwicks";
    static constexpr const char* PICK_STAGE_MUSIC = "FreespinNitwicks";

    static void describe(Description<Nitwicks01FreeSpins>& type);

    void beginFreeSpinMusic() override;
};

} // namespace casino
