#pragma once

#include "economy/core/DictionaryUtils.h"

#include <cstdint>

namespace economy {

/// The game config that the economy service signs and sends at start-up. A flag is on only for the exact text "true";
/// a number that is missing or will not convert is its default.
class EconomyGameConfigData {
public:
    EconomyGameConfigData() = default;
    EconomyGameConfigData(JsonMap rawData, Text gameConfigSignature);

    const JsonMap& RawData() const { return rawData; }
    void SetRawData(JsonMap value) { rawData = value ? std::move(value) : newJsonMap(); }
    const Text& GameConfigSignature() const { return gameConfigSignature; }
    void SetGameConfigSignature(Text value) { gameConfigSignature = std::move(value); }

    /// "game_config" and "game_config_signature".
    JsonMap ToDictionary() const;

    bool SuppressVirtualTransactions() const { return flag("suppress_virtual_transactions"); }
    bool SkipChecksums() const { return flag("skip_checksums"); }
    bool AllowNegativeBalances() const { return flag("allow_negative_balances"); }
    bool AllowNegativeGoods() const { return flag("allow_negative_goods"); }
    bool BatchVirtualTransactions() const { return flag("batch_virtual_transactions"); }
    int32_t VirtualTransactionsMaxBatchSize() const;
    int64_t TransactionSenderInterval() const;
    int64_t EventSerderInterval() const;
    int32_t VirtualTransactionsQueueSendTrigger() const;
    bool DuplicateCreateIap() const { return flag("duplicate_create_iap"); }
    bool DuplicateHandleIap() const { return flag("duplicate_handle_iap"); }
    bool SkipLocalStorageChecksums() const { return flag("skip_local_storage_checksums"); }
    /// Read from "retry_handle_iap".
    bool RetryRealMoneyPurchases() const { return flag("retry_handle_iap"); }
    int32_t TrackLogCountMaxBatchSize() const;
    int64_t TrackLogCountSenderInterval() const;

private:
    bool flag(const char* key) const;

    JsonMap rawData = newJsonMap();
    Text gameConfigSignature;
};

} // namespace economy
