#pragma once

#include "economy/core/DictionaryUtils.h"
#include "economy/core/EconomyGameConfigData.h"
#include "economy/model/EconomyPlayerData.h"
#include "platform/base/List.h"

#include <memory>
#include <string>

namespace economy {

class AccountAdjustmentRecord;
class TransactionRecord;

/// Reads the economy service's replies into the library's records, checks the service's signatures over them, and
/// writes the bodies of requests to it.
class Parser {
public:
    static constexpr const char* LOG_TAG = "PARSER";

    using Adjustments = platform::List<std::shared_ptr<AccountAdjustmentRecord>>;
    using Codes = platform::List<std::string>;

    // Adjustment lists: currency amounts by currency position, goods, and goods that expire.
    static Adjustments ParseAdjustments(const JsonMap& dictionary, const Codes& currencyCodes);
    static Adjustments ParseAdjustments(const JsonMap& dictionary, const std::string& virtualCurrencyAdjustmentsKey,
        const std::string& goodAdjustmentsKey, const std::string& goodAdjustmentExpiriesKey,
        const Codes& currencyCodes);
    static Adjustments ParseAdjustments(const JsonList& currencyAdjustments, const JsonList& goodAdjustments,
        const JsonMap& goodAdjustmentExpiries, const Codes& currencyCodes);
    static Adjustments ParseCurrencyAdjustments(const JsonList& currencyAdjustments, const Codes& currencyCodes);
    static Adjustments ParseGoodAdjustments(const JsonList& goodAdjustmentsList);
    static Adjustments ParseGoodAdjustmentExpiries(const JsonMap& goodAdjustmentExpiries);
    /// The request form of the transaction's adjustments: one amount for each known currency, and its goods.
    static void AddAdjustmentsToJson(const TransactionRecord& transactionRecord, const JsonMap& dictionary);
    /// The same over the given currency codes, in currency order.
    static void AddAdjustmentsToJson(
        const TransactionRecord& transactionRecord, const JsonMap& dictionary, const Codes& currencyCodes);

    // The player's data and the game config, and the service's signatures over them.
    static std::shared_ptr<EconomyPlayerData> ParsePlayerData(const JsonMap& data, const CurrencyList& currencies);
    static BalanceList ParseBalances(const JsonMap& data);
    static AmountsByCode ParseInventory(const JsonMap& data);
    static ExpiriesByCode ParseInventoryExpiries(const JsonMap& data);
    static CohortList ParseCohorts(const JsonMap& data);
    static EconomyGameConfigData ParseGameConfig(const JsonMap& data);
    static Text ParseBuildVersion(const JsonMap& data);

    static bool CheckPlayerDataSignatures(const EconomyPlayerData& playerData);
    static bool CheckBalanceSignature(const BalanceList& balances, const Text& balanceSignature);
    static bool CheckInventorySignature(const AmountsByCode& inventory, const Text& inventorySignature);
    static bool CheckInventorySignature(
        const ExpiriesByCode& inventoryExpiries, const Text& inventoryExpiriesSignature);
    static bool CheckGameConfigDataSignature(const EconomyGameConfigData& gameConfigData);
    static bool CheckGameConfigSignature(const JsonMap& gameConfigData, const Text& gameConfigSignature);
    static bool CheckTransactionSignature(const Text& transactionId, const Adjustments& currencyAdjustments,
        const Adjustments& goodAdjustments, const Text& transactionSignature);
    static bool CheckTransactionSignature(
        const Text& transactionId, const Adjustments& adjustments, const Text& transactionSignature);
    /// The digest of a receipt, keyed with the client receipt key.
    static std::string CheckSum(const std::string& data);

    // The receipts: the texts that the service signs.
    static std::string BalanceReceipt(const BalanceList& balances);
    static std::string InventoryReceipt(const AmountsByCode& inventory);
    static std::string InventoryExpiriesReceipt(const ExpiriesByCode& inventoryExpiries);
    static std::string GameConfigReceipt(const JsonMap& gameConfigData);
    /// Over the currencies that local storage knows.
    static std::string TransactionReceipt(
        const Text& transactionId, const Adjustments& currencyAdjustments, const Adjustments& goodAdjustments);
    /// Over the given currency codes, in currency order.
    static std::string TransactionReceipt(const Text& transactionId, const Adjustments& currencyAdjustments,
        const Adjustments& goodAdjustments, const Codes& currencyCodes);

    /// How a warning names the kind of a value.
    static std::string KindOf(const platform::Value& value);
};

} // namespace economy
