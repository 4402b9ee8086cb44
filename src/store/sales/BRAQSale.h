#pragma once

#include "core/Prelude.h"

namespace casino {

/// A targeted sale.
class BRAQSale {
public:
    // TODO(sales): not built yet; these members answer as an inactive feature would.
    enum class SaleType { POPCORN, PAYER_REACTIVATION };
    static Shared<BRAQSale> getActiveSale(SaleType type) { return nullptr; }
};

} // namespace casino
