#pragma once

#include "economy/core/EconomyErrorCode.h"

namespace economy {

/// One of the library's transactions, as its back end records it.
// TODO(economy): the library records no transactions yet.
class TransactionRecord {
public:
    /// The social network of the player who received the goods.
    Snid ReceiverSnid = Snid::None;
};

/// A real-money purchase that waits for the game to grant it.
// TODO(economy): the library makes no purchases yet.
class RealMoneyPurchase {};

} // namespace economy
