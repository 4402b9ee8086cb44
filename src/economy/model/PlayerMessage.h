#pragma once

#include "economy/core/DictionaryUtils.h"
#include "economy/core/EconomyErrorCode.h"
#include "economy/model/AccountAdjustmentRecord.h"
#include "economy/model/RecordKinds.h"
#include "platform/base/DateTime.h"
#include "platform/base/List.h"

#include <memory>
#include <optional>

namespace economy {

/// A message that the economy service left for the player, with the adjustments it brings and their digest.
class PlayerMessage {
public:
    using Adjustments = platform::List<std::shared_ptr<AccountAdjustmentRecord>>;

    PlayerMessage(Text code, PlayerMessageType type, platform::DateTime date, Text title, Text message, Snid senderSnid,
        Text senderQid, std::optional<Adjustments> currencyAdjustments, std::optional<Adjustments> goodAdjustments,
        bool acknowledged, Text economyDigest);

    /// Once seen, a message stays seen.
    void AcknowledgeMessage() { IsAcknowledged = true; }
    /// The good adjustments, then the currency ones.
    Adjustments getAllAdjustments() const;

    JsonMap ToDictionary() const;
    /// Throws an argument error when the stored type or sender network names no value.
    static std::shared_ptr<PlayerMessage> FromDictionary(const JsonMap& map);
    std::string ToString() const { return DictionaryUtils::Print(ToDictionary()); }

    PlayerMessageType Type = PlayerMessageType::None;
    /// The service's identifier, by which the message is acknowledged.
    Text Code;
    platform::DateTime Date;
    Text Title;
    Text Message;
    bool IsAcknowledged = false;
    Snid SenderSnid = Snid::None;
    Text SenderQid;
    std::optional<Adjustments> CurrencyAdjustments;
    std::optional<Adjustments> GoodAdjustments;
    Text EconomyDigest;
};

} // namespace economy
