#pragma once

#include "core/Prelude.h"

namespace casino {

class BRAQAction;

/// A targeted sale.
class BRAQSale {
public:
    // TODO(sales): not built yet; these members answer as an inactive feature would.
    enum class SaleType { POPCORN, HAPPY_HOUR, VIP, PAYER_REACTIVATION };
    static void populateAll() {}
    static Shared<BRAQSale> getActiveSale(SaleType type) { return nullptr; }
    static Shared<BRAQSale> getSale(SaleType type) { return nullptr; }
    static bool isSaleActive(SaleType type) { return false; }
    static Shared<BRAQSale> getSaleByAction(const std::string& actionKey) { return nullptr; }
    bool isActive() const { return false; }
    Shared<BRAQAction> action;
};

} // namespace casino
