#pragma once

#include "bonus/portals/BonusGameChoicePortal.h"

namespace casino {

/// The lagoon's choice of three holiday free spins, step for step the choice portal: a plane flies the player off to
/// the destination picked.
class Gen05Portal : public BonusGameChoicePortal {
public:
    static void describe(Description<Gen05Portal>& type);
};

} // namespace casino
