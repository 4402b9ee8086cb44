#pragma once

#include "slots/games/variants/SpinPickFreeSpins.h"

namespace casino {

/// The first free spin raises four rune stones; the one the player breaks tells how many voyages are left.
class viking01SpinPickFreeSpins : public SpinPickFreeSpins {
public:
    static void describe(Description<viking01SpinPickFreeSpins>& type);

    Routine revealPickem(int index) override;
};

} // namespace casino
