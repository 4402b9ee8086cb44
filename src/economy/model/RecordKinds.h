#pragma once

#include "platform/base/EnumNames.h"

namespace economy {

/// Where a transaction record stands between the store, the economy service and the game.
enum class TransactionStatus { Pending = 0, Processed = 1, Finished = 2, Failed = 3, Incurred = 4, Reconciled = 5 };
ENUM_NAMES(TransactionStatus, Pending, Processed, Finished, Failed, Incurred, Reconciled);

/// The kind of a virtual transaction, as its start is counted.
enum class VirtualTransactionType { Purchase = 0, Gift = 1, Spend = 2, Reward = 3, General = 4, Exchange = 5 };
ENUM_NAMES(VirtualTransactionType, Purchase, Gift, Spend, Reward, General, Exchange);

/// Why the economy service wrote to the player.
enum class PlayerMessageType {
    None = 0,
    GlobalGrant = 1,
    PlayerTransfer = 2,
    PlayerGift = 3,
    ManualAdustment = 4,
    SendMessage = 5,
};
ENUM_NAMES(PlayerMessageType, None, GlobalGrant, PlayerTransfer, PlayerGift, ManualAdustment, SendMessage);

} // namespace economy
