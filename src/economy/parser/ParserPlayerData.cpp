/*
 * Turns the player and game config parts of a decoded server reply into model objects and checks
 * the signatures that came with them. Each check rebuilds a receipt, a plain text made of the
 * parsed values, runs it through the HMAC in CheckSum and compares the digest with the server's
 * signature. Parsing and checking are separate steps: the parsers only carry the signatures along,
 * so a caller has to run the matching check itself. The receipt has to equal the signed text byte
 * for byte, so order, separators and number format in the receipt builders are part of the
 * protocol. Missing blocks give empty results instead of exceptions.
 */
#include "economy/core/DateUtils.h"
#include "economy/core/EconomyConfiguration.h"
#include "economy/core/EconomyLog.h"
#include "economy/model/AccountAdjustmentRecord.h"
#include "economy/model/Cohort.h"
#include "economy/parser/JsonFields.h"
#include "economy/parser/Parser.h"
#include "economy/storage/LocalStorage.h"
#include "economy/store/CryptoUtils.h"
#include "platform/base/Hashes.h"
#include "platform/base/Strings.h"

#include <algorithm>

namespace economy {

using platform::Value;

namespace {

/// The player block, or null with the kind's warning.
JsonMap playerBlock(const JsonMap& data, const std::string& what)
{
    // Null data is handled like a missing player key, so callers need no null test of their own
    // before calling.
    const JsonMap player = data ? DictionaryUtils::GetDictionary(data, JsonFields::PLAYER) : nullptr;
    if (!player)
        EconomyLog::w(Parser::LOG_TAG, "Could not parse " + what + ".  Missing key " + JsonFields::PLAYER);
    return player;
}

// Gives receipts an order that does not depend on how the map iterates. The comparison is by byte
// value, not by language rules, so upper case comes before lower case: "gem", "Zed", "apple"
// become "Zed", "apple", "gem".
template <typename Map>
platform::List<std::string> sortedCodes(const Map& map)
{
    platform::List<std::string> codes = map.keys();
    std::sort(codes.begin(), codes.end());
    return codes;
}

/// The checks of player data and transactions follow the game config that the library holds now, and take only the
/// exact text "true" as switching them off.
bool passes(const Text& serverSignature, const std::string& digest, bool skipChecksums)
{
    // With checks on, a missing signature counts as a mismatch, the same as a wrong one.
    return skipChecksums || (serverSignature && platform::secretsEqual(*serverSignature, digest));
}

// Read from the singleton at each check and not cached here, so a newly installed game config
// counts from the next check on.
bool skippingChecksums()
{
    return EconomyConfiguration::GetInstance().GameConfig().SkipChecksums();
}

/// A game config switches its own check off with true or with "true" in any letter case.
bool skipsItsOwnCheck(const JsonMap& raw)
{
    // A null map or an absent key leaves the check on. So does a value of another kind, such as
    // the number 1, which falls through to the last line and gives false.
    const Value* skip = raw ? raw->find("skip_checksums") : nullptr;
    if (!skip)
        return false;
    if (skip->is<bool>())
        return skip->as<bool>();
    return skip->is<std::string>() && platform::toLower(skip->as<std::string>()) == "true";
}

// The text of one config value as it stands in the receipt. A none value becomes empty text
// instead of being left out, so its key still has a field after it. Booleans are spelled here in
// lower case; the other kinds are left to TextOf.
std::string configValueText(const Value& value)
{
    if (value.isNone())
        return "";
    if (value.is<bool>())
        return value.as<bool>() ? "true" : "false";
    return DictionaryUtils::TextOf(value);
}

// Commas go between parts only: "a" and "1" give "a,1", one part gives itself and an empty list
// gives empty text.
std::string joined(const platform::List<std::string>& parts)
{
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            text += ',';
        text += parts[i];
    }
    return text;
}

} // namespace

// Never returns null: what is missing from the reply is simply empty in the result. Without a
// player block the balance, inventory and expiry parsers each log their own warning, while the
// cohorts and signatures stay empty silently.
std::shared_ptr<EconomyPlayerData> Parser::ParsePlayerData(const JsonMap& data, const CurrencyList& currencies)
{
    BalanceList balances = ParseBalances(data);
    AmountsByCode inventory = ParseInventory(data);
    ExpiriesByCode expiries = ParseInventoryExpiries(data);
    CohortList cohorts = ParseCohorts(data);
    Text balanceSignature, inventorySignature, expiriesSignature;
    if (const JsonMap player = data ? DictionaryUtils::GetDictionary(data, JsonFields::PLAYER) : nullptr) {
        balanceSignature = DictionaryUtils::GetString(player, JsonFields::BALANCE_SIGNATURE);
        inventorySignature = DictionaryUtils::GetString(player, JsonFields::INVENTORY_SIGNATURE);
        expiriesSignature = DictionaryUtils::GetString(player, JsonFields::INVENTORY_EXPIRIES_SIGNATURE);
    }
    // The constructor takes the cohorts before the expiries, which is not the order they are
    // parsed in above.
    return std::make_shared<EconomyPlayerData>(std::move(balances), std::move(inventory), std::move(cohorts),
        std::move(expiries), currencies, balanceSignature, inventorySignature, expiriesSignature);
}

// Keeps the server's order, because the amounts carry no code and BalanceReceipt writes them out
// just as they are stored. Sorting or filtering here would change the receipt.
BalanceList Parser::ParseBalances(const JsonMap& data)
{
    const JsonMap player = playerBlock(data, "Balances");
    if (!player)
        return {};
    const LongList balances = DictionaryUtils::GetLongList(player, JsonFields::BALANCE);
    // Null means there is no usable list and is logged; a list that is present but empty passes
    // quietly.
    if (!balances) {
        EconomyLog::w(LOG_TAG, "Could not parse Balances.  Missing key " + JsonFields::BALANCE);
        return {};
    }
    return BalanceList(balances->begin(), balances->end());
}

// An entry of the wrong type is logged and skipped without giving up the rest. The receipt is
// later built from the entries kept here, so a skipped code is absent from the checked text as
// well.
AmountsByCode Parser::ParseInventory(const JsonMap& data)
{
    AmountsByCode inventory;
    const JsonMap player = playerBlock(data, "Inventory");
    if (!player)
        return inventory;
    const JsonMap members = DictionaryUtils::GetDictionary(player, JsonFields::INVENTORY);
    if (!members) {
        EconomyLog::w(LOG_TAG, "Could not parse Inventory.  Missing key " + JsonFields::INVENTORY);
        return inventory;
    }
    for (const auto& [code, value] : *members) {
        // Booleans are refused explicitly, so that true or false can't be stored as an amount.
        if (value.is<int64_t>() && !value.is<bool>())
            inventory.set(code, value.as<int64_t>());
        else
            EconomyLog::w(LOG_TAG, "Could not parse Inventory.  Invalid type: " + KindOf(value));
    }
    return inventory;
}

// Works like ParseInventory, but the values are date texts. The missing player warning reads the
// same in both, so one reply without that block logs it twice.
ExpiriesByCode Parser::ParseInventoryExpiries(const JsonMap& data)
{
    ExpiriesByCode expiries;
    const JsonMap player = playerBlock(data, "Inventory");
    if (!player)
        return expiries;
    const JsonMap members = DictionaryUtils::GetDictionary(player, JsonFields::INVENTORY_EXPIRIES);
    if (!members) {
        EconomyLog::w(LOG_TAG, "Could not parse Inventory.  Missing key " + JsonFields::INVENTORY_EXPIRIES);
        return expiries;
    }
    for (const auto& [code, value] : *members) {
        // The text is turned into a date here and back into text by InventoryExpiriesReceipt. The
        // signature can match only if that round trip gives the server's spelling again.
        if (value.is<std::string>())
            expiries.set(code, DateUtils::DateFromISO8601(value.as<std::string>()));
        else
            EconomyLog::w(LOG_TAG, "Could not parse Inventory.  Invalid type: " + KindOf(value));
    }
    return expiries;
}

// The cohorts sit beside the player block, not inside it, yet none are returned when the player
// block is missing. Entries whose name is not a string are dropped without a warning.
CohortList Parser::ParseCohorts(const JsonMap& data)
{
    CohortList cohorts;
    if (!data || !DictionaryUtils::GetDictionary(data, JsonFields::PLAYER))
        return cohorts;
    if (const JsonMap active = DictionaryUtils::GetDictionary(data, JsonFields::COHORTS)) {
        for (const auto& [code, name] : *active) {
            if (name.is<std::string>())
                cohorts.push_back(std::make_shared<Cohort>(code, name.as<std::string>()));
        }
    }
    return cohorts;
}

// A missing config gives an empty map and no signature, so the raw data passed on from here is not
// null. The signature is read from beside the config block and is therefore not one of the keys in
// the receipt.
EconomyGameConfigData Parser::ParseGameConfig(const JsonMap& data)
{
    if (!data)
        return EconomyGameConfigData(newJsonMap(), std::nullopt);
    if (const JsonMap raw = DictionaryUtils::GetDictionary(data, JsonFields::GAME_CONFIG)) {
        const Text signature = DictionaryUtils::GetString(data, JsonFields::GAME_CONFIG_SIGNATURE);
        // This reports only that the block was found; the signature has not been compared yet.
        EconomyLog::i(LOG_TAG, "Game Config Parsed Correctly");
        return EconomyGameConfigData(raw, signature);
    }
    EconomyLog::w(LOG_TAG, "Could not parse game config.  Missing key " + JsonFields::GAME_CONFIG);
    return EconomyGameConfigData(newJsonMap(), std::nullopt);
}

// Only null data is warned about here; a missing key is left to GetString.
Text Parser::ParseBuildVersion(const JsonMap& data)
{
    if (!data) {
        EconomyLog::w(LOG_TAG, "Data while searching for " + JsonFields::BUILD_VERSION + " was null");
        return std::nullopt;
    }
    return DictionaryUtils::GetString(data, JsonFields::BUILD_VERSION);
}

// The parts are checked in turn and the first failure ends the chain, so later parts log nothing.
// The two CheckInventorySignature calls reach different overloads, chosen by whether the map holds
// amounts or dates.
bool Parser::CheckPlayerDataSignatures(const EconomyPlayerData& playerData)
{
    const bool passed = CheckBalanceSignature(playerData.Balances(), playerData.BalanceSignature())
        && CheckInventorySignature(playerData.Inventory(), playerData.InventorySignature())
        && CheckInventorySignature(playerData.InventoryExpiries(), playerData.InventoryExpiriesSignature());
    if (!passed)
        EconomyLog::w(LOG_TAG, "FAILED PLAYER DATA SIGNATURE CHECK: economy::EconomyPlayerData");
    return passed;
}

bool Parser::CheckBalanceSignature(const BalanceList& balances, const Text& balanceSignature)
{
    const std::string digest = CheckSum(BalanceReceipt(balances));
    if (passes(balanceSignature, digest, skippingChecksums()))
        return true;
    EconomyLog::w(LOG_TAG, "Could not parse Balances.  Incorrect Signature");
    return false;
}

// An empty inventory is not exempt: its receipt is empty text, and the server's signature must
// match the digest of that.
bool Parser::CheckInventorySignature(const AmountsByCode& inventory, const Text& inventorySignature)
{
    const std::string receipt = InventoryReceipt(inventory);
    const std::string digest = CheckSum(receipt);
    EconomyLog::i(LOG_TAG, "Building signature is " + receipt);
    EconomyLog::i(LOG_TAG, "Inventory signature is " + digest);
    EconomyLog::i(LOG_TAG, "Server signature is " + inventorySignature.value_or(""));
    if (passes(inventorySignature, digest, skippingChecksums()))
        return true;
    EconomyLog::w(LOG_TAG, "Could not parse Inventory.  Incorrect Signature");
    return false;
}

// The expiries have a signature of their own. The log lines use the same wording as for the
// amounts, and the receipt tells them apart: dates follow the codes here.
bool Parser::CheckInventorySignature(const ExpiriesByCode& inventoryExpiries, const Text& inventoryExpiriesSignature)
{
    const std::string receipt = InventoryExpiriesReceipt(inventoryExpiries);
    const std::string digest = CheckSum(receipt);
    EconomyLog::i(LOG_TAG, "Building signature is " + receipt);
    EconomyLog::i(LOG_TAG, "Inventory signature is " + digest);
    EconomyLog::i(LOG_TAG, "Server signature is " + inventoryExpiriesSignature.value_or(""));
    if (passes(inventoryExpiriesSignature, digest, skippingChecksums()))
        return true;
    EconomyLog::w(LOG_TAG, "Could not parse Inventory Expirires.  Incorrect Signature");
    return false;
}

bool Parser::CheckGameConfigDataSignature(const EconomyGameConfigData& gameConfigData)
{
    if (CheckGameConfigSignature(gameConfigData.RawData(), gameConfigData.GameConfigSignature()))
        return true;
    EconomyLog::w(LOG_TAG, "FAILED GAME CONFIG DATA SIGNATURE CHECK: economy::EconomyGameConfigData");
    return false;
}

// The receipt covers all top-level keys of the config, skip_checksums included, so adding or
// removing a key after parsing changes the digest.
bool Parser::CheckGameConfigSignature(const JsonMap& gameConfigData, const Text& gameConfigSignature)
{
    const std::string receipt = GameConfigReceipt(gameConfigData);
    const std::string digest = CheckSum(receipt);
    EconomyLog::i(LOG_TAG, "Building signature is " + receipt);
    EconomyLog::i(LOG_TAG, "GameConfig signature is " + digest);
    EconomyLog::i(LOG_TAG, "Server signature is " + gameConfigSignature.value_or(""));
    if (passes(gameConfigSignature, digest, skipsItsOwnCheck(gameConfigData)))
        return true;
    EconomyLog::w(LOG_TAG, "Could not parse game config.  Incorrect Signature");
    return false;
}

// The receipt depends on the currency codes in local storage as well as on the arguments, so the
// same transaction can give another digest once those codes change.
bool Parser::CheckTransactionSignature(const Text& transactionId, const Adjustments& currencyAdjustments,
    const Adjustments& goodAdjustments, const Text& transactionSignature)
{
    const std::string receipt = TransactionReceipt(transactionId, currencyAdjustments, goodAdjustments);
    EconomyLog::i(LOG_TAG, "Receipt before signing is " + receipt);
    const std::string digest = CheckSum(receipt);
    EconomyLog::i(
        LOG_TAG, "Transaction Signature is " + digest + " (vs server = " + transactionSignature.value_or("") + ")");
    if (passes(transactionSignature, digest, skippingChecksums()))
        return true;
    EconomyLog::w(LOG_TAG, "Could not parse Transaction.  Incorrect Signature");
    return false;
}

// Splits a mixed list for the overload above. Each half keeps its relative order, which matters
// for the goods because the receipt lists them in list order. The pointers must not be null.
bool Parser::CheckTransactionSignature(
    const Text& transactionId, const Adjustments& adjustments, const Text& transactionSignature)
{
    Adjustments currencies, goods;
    for (const std::shared_ptr<AccountAdjustmentRecord>& adjustment : adjustments)
        (adjustment->IsCurrencyAdjustment() ? currencies : goods).push_back(adjustment);
    return CheckTransactionSignature(transactionId, currencies, goods, transactionSignature);
}

// The checks in this class all sign with the same client receipt key, which is fetched at each
// call.
std::string Parser::CheckSum(const std::string& data)
{
    return CryptoUtils::HmacForKeyAndData(EconomyConfiguration::GetInstance().ClientReceiptKey(), data);
}

// Balances of 100, 0 and 25 give "100,0,25". Zeros are kept, since a position is all that
// identifies an amount.
std::string Parser::BalanceReceipt(const BalanceList& balances)
{
    platform::List<std::string> parts;
    for (const int64_t balance : balances)
        parts.push_back(std::to_string(balance));
    return joined(parts);
}

// Code and amount alternate, sorted by code: 2 of "sword" and 50 of "arrow" give
// "arrow,50,sword,2".
std::string Parser::InventoryReceipt(const AmountsByCode& inventory)
{
    platform::List<std::string> parts;
    for (const std::string& code : sortedCodes(inventory)) {
        parts.push_back(code);
        parts.push_back(std::to_string(inventory.at(code)));
    }
    return joined(parts);
}

std::string Parser::InventoryExpiriesReceipt(const ExpiriesByCode& inventoryExpiries)
{
    platform::List<std::string> parts;
    for (const std::string& code : sortedCodes(inventoryExpiries)) {
        parts.push_back(code);
        // A date without a text form leaves an empty field, so the code keeps its partner and
        // later pairs don't shift.
        parts.push_back(DateUtils::DateToISO8601(inventoryExpiries.at(code)).value_or(""));
    }
    return joined(parts);
}

// A config with "b" set to true and "a" set to none gives "a,,b,true". A null map gives the same
// empty receipt as an empty one.
std::string Parser::GameConfigReceipt(const JsonMap& gameConfigData)
{
    platform::List<std::string> parts;
    if (gameConfigData) {
        for (const std::string& key : sortedCodes(*gameConfigData)) {
            parts.push_back(key);
            parts.push_back(configValueText(gameConfigData->at(key)));
        }
    }
    return joined(parts);
}

// Takes the currency order from local storage, which must already hold the codes in the order the
// signature was made with.
std::string Parser::TransactionReceipt(
    const Text& transactionId, const Adjustments& currencyAdjustments, const Adjustments& goodAdjustments)
{
    return TransactionReceipt(
        transactionId, currencyAdjustments, goodAdjustments, LocalStorageFactory::GetInstance().GetCurrencyCodes());
}

// Builds id, currency amounts and goods, parted by "---". With the codes gold and gem, an
// adjustment of -5 gem and one of 1 sword, the id "t1" gives "t1---0,-5---sword,1".
std::string Parser::TransactionReceipt(const Text& transactionId, const Adjustments& currencyAdjustments,
    const Adjustments& goodAdjustments, const Codes& currencyCodes)
{
    platform::List<std::string> currencies;
    for (const std::string& currencyCode : currencyCodes) {
        // Each known currency gets one field, and zero stands for a currency the transaction does
        // not touch. The first adjustment with the code decides the amount, and adjustments in a
        // currency outside the list do not appear.
        int64_t amount = 0;
        for (const std::shared_ptr<AccountAdjustmentRecord>& adjustment : currencyAdjustments) {
            if (adjustment->Code() == currencyCode) {
                amount = adjustment->GetAmountPlusOrMinus();
                break;
            }
        }
        currencies.push_back(std::to_string(amount));
    }
    platform::List<std::string> goods;
    for (const std::shared_ptr<AccountAdjustmentRecord>& adjustment : goodAdjustments) {
        goods.push_back(adjustment->Code());
        // A duration other than zero takes the place of the amount: a good with duration 3600 and
        // amount 1 is written with 3600.
        goods.push_back(
            std::to_string(adjustment->Duration() != 0 ? adjustment->Duration() : adjustment->GetAmountPlusOrMinus()));
    }
    // The separators stay even when the parts are empty, so "t1" without adjustments gives
    // "t1------".
    return transactionId.value_or("") + "---" + joined(currencies) + "---" + joined(goods);
}

} // namespace economy
