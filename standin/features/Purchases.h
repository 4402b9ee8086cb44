#pragma once

#include "standin/core/Prelude.h"

namespace standin {
class Player;
}

namespace standin::Purchases {

/// A store purchase that the payments back end has validated.
struct ValidatedPurchase {
    std::string transactionId;
    /// The credit package that the product grants.
    std::string packageKey;
    double amount = 0;
    std::string currency = "USD";
};

/// Grants the package's credits and VIP points and announces them on the player's next batch reply. A transaction that
/// has been granted before grants nothing, and gives false.
bool grant(Player& player, const ValidatedPurchase& purchase);

} // namespace standin::Purchases
