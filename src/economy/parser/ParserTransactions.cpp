/*
 * Reads transactions, real money purchases, player messages, the track and the server time from a
 * decoded reply, and turns local transaction records and tracking events into JSON. Real money
 * purchases, and messages that carry adjustments, have their signatures checked during parsing,
 * and entries that fail are left out of the result. Single transactions are returned unchecked;
 * their signature is read by a separate call and the caller has to compare it. The signature
 * checks and the JSON for priced purchases consult local storage for currency data, so it must be
 * filled first.
 */
#include "economy/core/DateUtils.h"
#include "economy/core/EconomyLog.h"
#include "economy/model/Catalog.h"
#include "economy/model/Item.h"
#include "economy/model/PlayerMessage.h"
#include "economy/model/Purchase.h"
#include "economy/model/TrackingEvent.h"
#include "economy/model/TransactionRecord.h"
#include "economy/parser/JsonFields.h"
#include "economy/parser/Parser.h"
#include "economy/storage/LocalStorage.h"
#include "platform/base/Strings.h"

#include <stdexcept>

namespace economy {

using platform::DateTime;
using platform::Value;

namespace {

// Gives null for anything that is not an object, which lets the loops below skip a bad element and
// go on with the rest.
JsonMap objectOf(const Value& value)
{
    return value.is<JsonMap>() ? value.as<JsonMap>() : nullptr;
}

/// The transaction block under the key, or null when the reply has none.
JsonMap transactionBlock(const JsonMap& data, const std::string& key)
{
    return data ? DictionaryUtils::GetDictionary(data, key) : nullptr;
}

// Pairs a server text with its message type.
struct MessageType {
    const char* text;
    PlayerMessageType type;
};

// The texts must be in lower case, because GetPlayerMessageType lowers its input before comparing.
// "none" has a row of its own so that an explicit none is not logged as a failure.
constexpr MessageType messageTypes[] = {
    {"global_grant", PlayerMessageType::GlobalGrant},
    {"manual_adjustment", PlayerMessageType::ManualAdustment},
    {"player_gift", PlayerMessageType::PlayerGift},
    {"player_transfer", PlayerMessageType::PlayerTransfer},
    {"none", PlayerMessageType::None},
    {"send_message", PlayerMessageType::SendMessage},
};

} // namespace

// Null when the data or its transaction block is missing. The signature is not looked at here;
// ParseTransactionSignature fetches it from the same block.
std::shared_ptr<TransactionRecord> Parser::ParseTransaction(const JsonMap& data, const Codes& currencyCodes)
{
    return ParseTransactionData(transactionBlock(data, JsonFields::TRANSACTION), currencyCodes);
}

Text Parser::ParseTransactionSignature(const JsonMap& data)
{
    const JsonMap block = transactionBlock(data, JsonFields::TRANSACTION);
    return block ? ParseVirtualTransactionSignature(block) : std::nullopt;
}

// Same result as ParseTransaction, from a different key. The block itself is also available
// through ParseVirtualTransactionData, for callers that need its signature too.
std::shared_ptr<TransactionRecord> Parser::ParseVirtualTransaction(const JsonMap& data, const Codes& currencyCodes)
{
    return ParseTransactionData(ParseVirtualTransactionData(data), currencyCodes);
}

JsonMap Parser::ParseVirtualTransactionData(const JsonMap& data)
{
    return transactionBlock(data, JsonFields::VIRTUAL_TRANSACTION);
}

// The elements come back unparsed, and null means that there is no list.
JsonList Parser::ParseVirtualTransactionsData(const JsonMap& data)
{
    return data ? DictionaryUtils::GetList(data, JsonFields::VIRTUAL_TRANSACTIONS) : nullptr;
}

// Expects the transaction block itself, not the whole reply as ParseTransactionSignature does.
Text Parser::ParseVirtualTransactionSignature(const JsonMap& data)
{
    return data ? DictionaryUtils::GetString(data, JsonFields::TRANSACTION_SIGNATURE) : std::nullopt;
}

// Shared by both kinds of transaction. The record starts out with the status Finished, since the
// server is reporting something that has already happened, and with Snid::None. Null data gives a
// null record.
std::shared_ptr<TransactionRecord> Parser::ParseTransactionData(
    const JsonMap& transactionData, const Codes& currencyCodes)
{
    if (!transactionData)
        return nullptr;
    const Text identifier = DictionaryUtils::GetString(transactionData, JsonFields::TRANSACTION_IDENTIFIER);
    const DateTime date = DictionaryUtils::GetDateTime(transactionData, JsonFields::OCCURRED_AT);
    // A missing reason becomes empty text, not an absent value.
    const Text reason = DictionaryUtils::OptString(transactionData, JsonFields::REASON, std::string());
    Adjustments adjustments = ParseAdjustments(transactionData, currencyCodes);
    const int32_t checkpoint = DictionaryUtils::GetInt(transactionData, JsonFields::CHECKPOINT);
    const int32_t track = DictionaryUtils::GetInt(transactionData, JsonFields::TRACK);
    auto record = std::make_shared<TransactionRecord>(identifier, date, TransactionStatus::Finished, nullptr, reason,
        checkpoint, track, Snid::None, std::nullopt, false, std::nullopt);
    // The adjustments are attached after construction; until this line the record has not been
    // given them.
    record->AdjustmentRecords = std::move(adjustments);
    return record;
}

// Returns a list in every case, empty when nothing qualifies. An element must be an object, be
// flagged as real, have a price and pass its signature check; one that fails is skipped and the
// loop goes on. A missing transaction list is not logged, unlike a missing player block.
platform::List<std::shared_ptr<RealMoneyPurchase>> Parser::ParseRealMoneyPurchases(
    const JsonMap& data, const Codes& currencyCodes)
{
    platform::List<std::shared_ptr<RealMoneyPurchase>> purchases;
    const JsonMap player = data ? DictionaryUtils::GetDictionary(data, JsonFields::PLAYER) : nullptr;
    if (!player) {
        EconomyLog::w(LOG_TAG, "Could not parse RealMoneyPurchases. Missing key " + JsonFields::PLAYER);
        return purchases;
    }
    const JsonList transactions = DictionaryUtils::GetList(player, JsonFields::TRANSACTIONS);
    if (!transactions)
        return purchases;
    for (const Value& element : *transactions) {
        const JsonMap transaction = objectOf(element);
        if (!transaction) {
            EconomyLog::w(LOG_TAG, "PARSE TRANSACTION:  Skipping transaction based on type of " + KindOf(element));
            continue;
        }
        // Tested before anything else is read, so virtual transactions drop out quietly.
        if (!DictionaryUtils::GetBool(transaction, JsonFields::REAL))
            continue;
        const std::shared_ptr<Price> price =
            ParseIAPPrice(transaction, JsonFields::TOTAL_PRICE_CURRENCY_CODE, JsonFields::TOTAL_PRICE_AMOUNT, true);
        std::shared_ptr<Price> localizedPrice = ParseIAPPrice(transaction,
            JsonFields::TOTAL_LOCALIZED_PRICE_CURRENCY_CODE, JsonFields::TOTAL_LOCALIZED_PRICE_AMOUNT, true);
        if (!price) {
            EconomyLog::i(LOG_TAG, "Skipping transaction that is not real money");
            continue;
        }
        // Falls back to the plain price, so a purchase built below has a localized price in any
        // case.
        if (!localizedPrice)
            localizedPrice = price;
        const Text identifier = DictionaryUtils::GetString(transaction, JsonFields::TRANSACTION_IDENTIFIER);
        const Text itemCode = DictionaryUtils::GetString(transaction, JsonFields::ITEM_CODE);
        // A transaction that names no quantity counts as one item.
        const int64_t quantity = DictionaryUtils::OptInt(transaction, JsonFields::QUANTITY, 1);
        const DateTime timestamp = DictionaryUtils::GetDateTime(transaction, JsonFields::OCCURRED_AT);
        const Text sku = DictionaryUtils::GetString(transaction, JsonFields::SKU);
        const Text signature = DictionaryUtils::GetString(transaction, JsonFields::TRANSACTION_SIGNATURE);
        // Needed only to rebuild the receipt for the signature check; the purchase itself does not
        // receive them.
        const Adjustments adjustments = ParseAdjustments(transaction, currencyCodes);
        EconomyLog::i(LOG_TAG, "Transaction has " + std::to_string(adjustments.size()) + " adjustments");
        if (!CheckTransactionSignature(identifier, adjustments, signature)) {
            EconomyLog::i(LOG_TAG, "Skipping transaction that has invalid signature");
            continue;
        }
        // Without the flag the purchase counts as not finished by the client.
        const bool finished = DictionaryUtils::OptBool(transaction, JsonFields::CLIENT_FINISHED, false);
        // The arguments are positional and many neighbours are the same empty value, so one put in
        // the wrong place can still compile. Count them against the constructor when changing this
        // call.
        purchases.push_back(std::make_shared<RealMoneyPurchase>(itemCode, std::string(), std::string(), std::string(),
            quantity, timestamp, identifier, nullptr, false, sku, price, localizedPrice, std::nullopt, std::nullopt,
            std::nullopt, std::nullopt, std::nullopt, std::nullopt, nullptr, std::nullopt, finished));
    }
    return purchases;
}

// No value means that there was no player block or no message block. An empty list means that the
// block was there but held no message that could be used. The key of each entry becomes the
// message's code.
std::optional<PlayerMessageList> Parser::ParsePlayerMessages(const JsonMap& data, const Codes& currencyCodes)
{
    const JsonMap player = data ? DictionaryUtils::GetDictionary(data, JsonFields::PLAYER) : nullptr;
    if (!player) {
        EconomyLog::w(LOG_TAG, "Could not parse PlayerMessages. Missing key " + JsonFields::PLAYER);
        return std::nullopt;
    }
    const JsonMap members = DictionaryUtils::GetDictionary(player, JsonFields::PLAYER_MESSAGES);
    if (!members)
        return std::nullopt;
    PlayerMessageList messages;
    for (const auto& [code, value] : *members) {
        const JsonMap message = objectOf(value);
        if (!message) {
            EconomyLog::w(LOG_TAG, "Could not parse Player Message.  Invalid type: " + KindOf(value));
            continue;
        }
        const DateTime date = DictionaryUtils::GetDateTime(message, JsonFields::DATE);
        const PlayerMessageType type = GetPlayerMessageType(DictionaryUtils::GetString(message, JsonFields::TYPE));
        const Text title = DictionaryUtils::GetString(message, JsonFields::TITLE);
        const Text text = DictionaryUtils::GetString(message, JsonFields::MESSAGE);
        // A missing sender reads as 0 and then goes through the same lookup as a sent number.
        const Snid senderSnid = GetSnid(DictionaryUtils::OptInt(message, JsonFields::SENDER_SNID, 0));
        const Text senderQid = DictionaryUtils::OptString(message, JsonFields::SENDER_QID, std::nullopt);
        const Text digest = DictionaryUtils::OptString(message, JsonFields::ECONOMY_DIGEST, std::nullopt);
        Adjustments currencyAdjustments = ParseCurrencyAdjustments(
            DictionaryUtils::GetList(message, JsonFields::VIRTUAL_CURRENCY_ADJUSTMENTS), currencyCodes);
        Adjustments goodAdjustments =
            ParseGoodAdjustments(DictionaryUtils::GetList(message, JsonFields::GOOD_ADJUSTMENTS));
        // Only a message that changes balances or goods has a signature to check; one with text
        // alone is accepted without. The message code takes the place of the transaction id in the
        // receipt.
        if (!currencyAdjustments.empty() || !goodAdjustments.empty()) {
            const Text signature = DictionaryUtils::OptString(message, JsonFields::TRANSACTION_SIGNATURE, std::nullopt);
            if (!CheckTransactionSignature(code, currencyAdjustments, goodAdjustments, signature)) {
                EconomyLog::i(LOG_TAG, "PlayerMessage with invalid transaction signature. Ignoring ");
                continue;
            }
        }
        // The adjustments are moved only here, because the check above still has to read them.
        messages.push_back(std::make_shared<PlayerMessage>(code, type, date, title, text, senderSnid, senderQid,
            std::move(currencyAdjustments), std::move(goodAdjustments), false, digest));
    }
    return messages;
}

// Letter case is ignored, so "Global_Grant" finds GlobalGrant. An absent or unknown text is logged
// and gives None, so a new kind of message is still delivered.
PlayerMessageType Parser::GetPlayerMessageType(const Text& s)
{
    if (s) {
        const std::string lower = platform::toLower(*s);
        for (const MessageType& row : messageTypes) {
            if (lower == row.text)
                return row.type;
        }
    }
    EconomyLog::w(LOG_TAG, "Failed to parse player message type " + s.value_or("null"));
    return PlayerMessageType::None;
}

// Compares with the declared values instead of casting, so an unknown number can't turn into an
// enum value that does not exist. It gives None and a warning.
Snid Parser::GetSnid(int32_t i)
{
    for (const Snid snid : platform::enumValues<Snid>()) {
        if (static_cast<int32_t>(snid) == i)
            return snid;
    }
    EconomyLog::w(LOG_TAG, "Failed to parse snid " + std::to_string(i));
    return Snid::None;
}

// Without a player block the track is -1. TransactionRecordToJson leaves out negative tracks, so
// this value is not sent on.
int32_t Parser::ParseTrack(const JsonMap& data)
{
    const JsonMap player = data ? DictionaryUtils::GetDictionary(data, JsonFields::PLAYER) : nullptr;
    if (!player) {
        EconomyLog::w(LOG_TAG, "Could not parse track.  Missing key " + JsonFields::PLAYER);
        return -1;
    }
    return DictionaryUtils::GetInt(player, JsonFields::TRACK);
}

DateTime Parser::ParseServerTime(const JsonMap& data)
{
    // No server time reads as the minimum date, which the storage refuses to sync to.
    return DateUtils::DateFromISO8601(data ? DictionaryUtils::GetString(data, JsonFields::SERVER_TIME) : std::nullopt);
}

// Writes one of two shapes. A record with a purchase describes the item bought, and one without
// lists its adjustments and the reason. The digest, receiver, checkpoint and track follow in both.
JsonMap Parser::TransactionRecordToJson(const TransactionRecord& t)
{
    JsonMap json = newJsonMap();
    json->set(JsonFields::TRANSACTION_IDENTIFIER, DictionaryUtils::ValueOf(t.TransactionIdentifier));
    json->set(JsonFields::OCCURRED_AT, DictionaryUtils::ValueOf(DateUtils::DateToISO8601(t.Date)));
    if (t.Purchase) {
        // Only virtual purchases can be written in this form. Any other kind throws
        // std::logic_error, and the second cast serves just to name the kind in the message.
        const auto purchase = std::dynamic_pointer_cast<VirtualPurchase>(t.Purchase);
        if (!purchase) {
            const char* kind = std::dynamic_pointer_cast<RealMoneyPurchase>(t.Purchase) ? "economy::RealMoneyPurchase"
                                                                                        : "economy::Purchase";
            throw std::logic_error(std::string("Cannot process purchase of type ") + kind);
        }
        json->set(JsonFields::PROCESSOR_SKU, DictionaryUtils::ValueOf(purchase->ItemSku));
        json->set(JsonFields::VARIANT_CODE, DictionaryUtils::ValueOf(purchase->ItemVariantCode));
        json->set(JsonFields::QUANTITY, purchase->Quantity);
        // A priced purchase sends the position of its currency, not the currency code or the
        // amount. Without a price, the catalog decides whether the item may be marked as free.
        if (purchase->ItemPrice) {
            const int32_t ordinal =
                LocalStorageFactory::GetInstance().GetCurrencyOrdinal(purchase->ItemPrice->CurrencyCode.value_or(""));
            json->set(JsonFields::VIRTUAL_CURRENCY_PRICE_ORDINAL, int64_t{ordinal});
        } else if (const auto catalog = LocalStorageFactory::GetInstance().GetCatalog()) {
            const auto item =
                catalog->ItemBySkuAndVariantCode(purchase->ItemSku.value_or(""), purchase->ItemVariantCode);
            // The item must be in the catalog and be purchasable to get the mark; otherwise
            // neither a price ordinal nor the mark is written. The value is the text "true", not a
            // boolean.
            if (item && item->Stereotype == Stereotype::Purchasable)
                json->set(JsonFields::FREE, std::string("true"));
        }
    } else {
        AddAdjustmentsToJson(t, json);
        json->set(JsonFields::REASON, DictionaryUtils::ValueOf(t.Reason));
    }
    json->set(JsonFields::VIRTUAL_TRANSACTION_RECEIPT, DictionaryUtils::ValueOf(t.EconomyDigest));
    // The receiver is written as a pair or not at all, so a snid without a qid is left out.
    if (t.ReceiverSnid != Snid::None && t.ReceiverQid) {
        json->set(JsonFields::RECEIVER_SNID, int64_t{static_cast<int32_t>(t.ReceiverSnid)});
        json->set(JsonFields::RECEIVER_QID, *t.ReceiverQid);
    }
    // A negative checkpoint or track means not set and is omitted; 0 is a real value and is
    // written.
    if (t.Checkpoint >= 0)
        json->set(JsonFields::CHECKPOINT, int64_t{t.Checkpoint});
    if (t.Track >= 0)
        json->set(JsonFields::TRACK, int64_t{t.Track});
    return json;
}

// Keeps the order of the records, whose pointers must not be null. One record that
// TransactionRecordToJson refuses ends the whole call with its exception, so no partial list is
// returned.
JsonList Parser::TransactionRecordsToJson(const TransactionRecordList& transactionRecords)
{
    JsonList list = newJsonList();
    list->reserve(transactionRecords.size());
    for (const auto& record : transactionRecords)
        list->push_back(TransactionRecordToJson(*record));
    return list;
}

JsonMap Parser::EventToJson(const TrackingEvent& current)
{
    return current.ToDictionary();
}

// One JSON object for each event, in the order given; the pointers must not be null.
JsonList Parser::EventsToJson(const TrackingEventList& events)
{
    JsonList list = newJsonList();
    list->reserve(events.size());
    for (const auto& event : events)
        list->push_back(EventToJson(*event));
    return list;
}

} // namespace economy
