#pragma once

#include "core/Prelude.h"

namespace casino {

class JSON;

/// The game's purchase manager.
class NewEconomyManager {
public:
    // TODO(purchases): credit the purchase. Until then these members answer as an inactive feature would.
    static void creditPurchase(Shared<JSON> data) {}
};

} // namespace casino
