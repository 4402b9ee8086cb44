#pragma once

#include "bonus/modular/PickingGameBasePickItemAccessor.h"

namespace casino {

/// Marks a pick item as one that can hold the board's special pick.
class PickingGameSpecial1PickItem : public PickingGameBasePickItemAccessor {
public:
    static void describe(Description<PickingGameSpecial1PickItem>& type) {}
};

} // namespace casino
