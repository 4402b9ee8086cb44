#pragma once

#include "bonus/modular/PickingGameBasePickItemAccessor.h"

namespace casino {

/// Marks a pick item as one that can hold a jackpot.
class PickingGameJackpotPickItem : public PickingGameBasePickItemAccessor {
public:
    static void describe(Description<PickingGameJackpotPickItem>& type) {}
};

} // namespace casino
