#pragma once

#include "economy/core/DictionaryUtils.h"
#include "economy/core/EconomyErrorCode.h"
#include "economy/core/EconomyGameConfigData.h"
#include "economy/model/Catalog.h"
#include "economy/model/EconomyPlayerData.h"
#include "economy/model/Item.h"
#include "economy/model/RecordKinds.h"
#include "economy/storage/LocalStorage.h"
#include "platform/base/List.h"

#include <memory>
#include <string>

namespace economy {

class AccountAdjustmentRecord;
class RealMoneyPurchase;
class TrackingEvent;
class TransactionRecord;

/// Reads the economy service's replies into the library's records, checks the service's signatures over them, and
/// writes the bodies of requests to it.
class Parser {
public:
    static constexpr const char* LOG_TAG = "PARSER";

    using Adjustments = platform::List<std::shared_ptr<AccountAdjustmentRecord>>;
    using Codes = platform::List<std::string>;

    // The catalog, the currencies and the goods.
    static std::shared_ptr<Catalog> ParseCatalog(const JsonMap& data, const Codes& virtualCurrencyCodes);
    static CategoryList ParseCategories(const JsonList& categoriesData);
    static CampaignList ParseCampaigns(const JsonList& campaignsData);
    static ExperimentList ParseExperiments(const JsonList& experimentsData);
    static ItemList ParseItems(const JsonList& itemsData, bool original, const Codes& currencyCodes);
    static economy::Stereotype GetStereotype(const Text& s);
    /// A real-money price, or null when the currency is missing; `expected` says whether that is worth a warning.
    static std::shared_ptr<Price> ParseIAPPrice(
        const JsonMap& data, const std::string& currencyKey, const std::string& amountKey, bool expected);
    /// One price for each amount that falls on a known currency; none when the reply has no list.
    static std::optional<PriceList> ParseVirtualPrices(
        const JsonMap& data, const std::string& key, const Codes& currencyCodes, bool expected);
    static CurrencyList ParseCurrencies(const JsonMap& data);
    static GoodList ParseGoods(const JsonMap& data);
    static platform::DateTime ParseLastCatalogTimestamp(const JsonMap& data);
    static platform::DateTime ParseLastGoodsTimestamp(const JsonMap& data);
    static bool ParseCatalogForceUpdateFlag(const JsonMap& data);
    static bool ParseGoodsForceUpdateFlag(const JsonMap& data);

    // Transactions, purchase history, messages, track and server time.
    static std::shared_ptr<TransactionRecord> ParseTransaction(const JsonMap& data, const Codes& currencyCodes);
    static Text ParseTransactionSignature(const JsonMap& data);
    static std::shared_ptr<TransactionRecord> ParseVirtualTransaction(const JsonMap& data, const Codes& currencyCodes);
    static JsonMap ParseVirtualTransactionData(const JsonMap& data);
    static JsonList ParseVirtualTransactionsData(const JsonMap& data);
    /// The signature of one transaction block.
    static Text ParseVirtualTransactionSignature(const JsonMap& data);
    static std::shared_ptr<TransactionRecord> ParseTransactionData(
        const JsonMap& transactionData, const Codes& currencyCodes);
    /// The real-money purchases whose signatures hold.
    static platform::List<std::shared_ptr<RealMoneyPurchase>> ParseRealMoneyPurchases(
        const JsonMap& data, const Codes& currencyCodes);
    /// None when the reply has no messages at all.
    static std::optional<PlayerMessageList> ParsePlayerMessages(const JsonMap& data, const Codes& currencyCodes);
    static PlayerMessageType GetPlayerMessageType(const Text& s);
    static Snid GetSnid(int32_t i);
    static int32_t ParseTrack(const JsonMap& data);
    static platform::DateTime ParseServerTime(const JsonMap& data);

    // Request bodies. A transaction with a purchase other than a virtual one throws a logic error.
    static JsonMap TransactionRecordToJson(const TransactionRecord& t);
    static JsonList TransactionRecordsToJson(const TransactionRecordList& transactionRecords);
    static JsonMap EventToJson(const TrackingEvent& current);
    static JsonList EventsToJson(const TrackingEventList& events);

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
