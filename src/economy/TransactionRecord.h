#pragma once

#include <string>

namespace economy {

/// One of the library's real-money purchases, as its back end records it.
// TODO(economy): the library records no transactions yet.
class TransactionRecord {
public:
    /// The social network of the player who received the goods.
    std::string ReceiverSnid;
};

/// A real-money purchase that waits for the game to grant it.
// TODO(economy): the library makes no purchases yet.
class RealMoneyPurchase {};

} // namespace economy
