/*
 * Converts account adjustments between reply JSON and records, and names value kinds for warnings.
 * Currency amounts carry no code: each one belongs to the currency code at the same position, so
 * reading and writing both rely on one fixed currency order. A record is built with the magnitude,
 * and its type tells a grant from a reduction or removal. Parsing goes on past an unusable
 * element, so one bad entry does not lose the others.
 */
#include "economy/core/EconomyLog.h"
#include "economy/model/AccountAdjustmentRecord.h"
#include "economy/model/TransactionRecord.h"
#include "economy/parser/JsonFields.h"
#include "economy/parser/Parser.h"
#include "economy/storage/LocalStorage.h"

#include <cstdlib>

namespace economy {

using enum AccountAdjustmentRecordType;
using platform::Value;

namespace {

// A boolean is refused even where the value type would let it pass as an integer, so true cannot
// become an amount of 1.
bool isInteger(const Value& value)
{
    return value.is<int64_t>() && !value.is<bool>();
}

// The caller must settle the direction through the type, because the sign is dropped here: -5 is
// stored as 5.
std::shared_ptr<AccountAdjustmentRecord> record(
    AccountAdjustmentRecordType type, const std::string& code, int64_t amount, int64_t duration = 0)
{
    return std::make_shared<AccountAdjustmentRecord>(type, code, std::llabs(amount), duration);
}

/// A member of a good's object: read where present, 0 where absent.
int64_t goodMember(const JsonMap& good, const std::string& key)
{
    return good->contains(key) ? DictionaryUtils::GetLong(good, key) : 0;
}

} // namespace

// The order of the tests matters: bool comes before int64_t, in line with isInteger, so that a
// refused boolean is not reported as an integer.
std::string Parser::KindOf(const Value& value)
{
    if (value.isNone())
        return "null";
    if (value.is<bool>())
        return "boolean";
    if (value.is<int64_t>())
        return "integer";
    if (value.is<double>())
        return "floating-point number";
    if (value.is<std::string>())
        return "text";
    if (value.is<JsonMap>())
        return "object";
    if (value.is<JsonList>() || value.is<LongList>() || value.is<StringList>())
        return "list";
    return value.typeName();
}

Parser::Adjustments Parser::ParseAdjustments(const JsonMap& dictionary, const Codes& currencyCodes)
{
    return ParseAdjustments(dictionary, JsonFields::VIRTUAL_CURRENCY_ADJUSTMENTS, JsonFields::GOOD_ADJUSTMENTS,
        JsonFields::GOOD_ADJUSTMENT_EXPIRIES, currencyCodes);
}

Parser::Adjustments Parser::ParseAdjustments(const JsonMap& dictionary,
    const std::string& virtualCurrencyAdjustmentsKey, const std::string& goodAdjustmentsKey,
    const std::string& goodAdjustmentExpiriesKey, const Codes& currencyCodes)
{
    if (!dictionary)
        return {};
    return ParseAdjustments(DictionaryUtils::GetList(dictionary, virtualCurrencyAdjustmentsKey),
        DictionaryUtils::GetList(dictionary, goodAdjustmentsKey),
        DictionaryUtils::GetDictionary(dictionary, goodAdjustmentExpiriesKey), currencyCodes);
}

// The result runs currencies, then goods, then expiring goods. Nothing is merged, so a good named
// in both good forms gives two records.
Parser::Adjustments Parser::ParseAdjustments(const JsonList& currencyAdjustments, const JsonList& goodAdjustments,
    const JsonMap& goodAdjustmentExpiries, const Codes& currencyCodes)
{
    Adjustments all = ParseCurrencyAdjustments(currencyAdjustments, currencyCodes);
    const Adjustments goods = ParseGoodAdjustments(goodAdjustments);
    all.insert(all.end(), goods.begin(), goods.end());
    const Adjustments expiring = ParseGoodAdjustmentExpiries(goodAdjustmentExpiries);
    all.insert(all.end(), expiring.begin(), expiring.end());
    return all;
}

// With codes A, B, C and amounts 0, -5, 20, 7 the result is ReduceCurrency B 5 and GrantCurrency C
// 20; position 3 is skipped with a warning because no code stands there. Skipped elements still
// use up their position.
Parser::Adjustments Parser::ParseCurrencyAdjustments(const JsonList& currencyAdjustments, const Codes& currencyCodes)
{
    Adjustments adjustments;
    if (!currencyAdjustments)
        return adjustments;
    for (std::size_t i = 0; i < currencyAdjustments->size(); ++i) {
        const Value& element = (*currencyAdjustments)[i];
        if (element.isNone())
            continue;
        if (!isInteger(element)) {
            EconomyLog::w(LOG_TAG, "PARSE ADJUSTMENTS:  Skipping currency based on amount type of " + KindOf(element));
            continue;
        }
        const int64_t amount = element.as<int64_t>();
        // Zero is dropped before the position is checked, so trailing zeros beyond the known
        // currencies raise no warning.
        if (amount == 0)
            continue;
        if (i >= currencyCodes.size()) {
            EconomyLog::w(
                LOG_TAG, "PARSE ADJUSTMENTS: skipping currency based on invalid ordinal " + std::to_string(i));
            continue;
        }
        adjustments.push_back(record(amount > 0 ? GrantCurrency : ReduceCurrency, currencyCodes[i], amount));
    }
    return adjustments;
}

// Each element is an object with one member: the key is the good's code, and the value is either a
// plain quantity or an object with quantity and duration.
Parser::Adjustments Parser::ParseGoodAdjustments(const JsonList& goodAdjustmentsList)
{
    Adjustments adjustments;
    if (!goodAdjustmentsList)
        return adjustments;
    for (const Value& element : *goodAdjustmentsList) {
        if (!element.is<JsonMap>() || !element.as<JsonMap>()) {
            EconomyLog::w(LOG_TAG, "PARSE ADJUSTMENTS:  Skipping good based on primary type of " + KindOf(element));
            continue;
        }
        const JsonMap good = element.as<JsonMap>();
        // Exactly one member is needed, since begin() below must not be read on an empty map.
        // Other sizes are passed over without a warning.
        if (good->size() != 1)
            continue;
        const auto& [code, value] = *good->begin();
        if (value.is<JsonMap>() && value.as<JsonMap>()) {
            const JsonMap terms = value.as<JsonMap>();
            const int64_t quantity = goodMember(terms, JsonFields::GOOD_ADJUSTMENTS_QUANTITY);
            const int64_t duration = goodMember(terms, JsonFields::GOOD_ADJUSTMENTS_DURATION);
            // A positive duration alone makes a grant: quantity 0 with duration 60 gives GrantGood
            // with amount 0, while quantity -2 with no duration gives RemoveGood 2.
            adjustments.push_back(
                record(quantity > 0 || duration > 0 ? GrantGood : RemoveGood, code, quantity, duration));
        } else if (isInteger(value)) {
            const int64_t quantity = value.as<int64_t>();
            adjustments.push_back(record(quantity > 0 ? GrantGood : RemoveGood, code, quantity));
        } else {
            EconomyLog::w(LOG_TAG, "PARSE ADJUSTMENTS:  Skipping good based on secondary type of " + KindOf(value));
        }
    }
    return adjustments;
}

// This form holds only a duration for each code, so the quantity is fixed at 1. A duration of 0 is
// accepted.
Parser::Adjustments Parser::ParseGoodAdjustmentExpiries(const JsonMap& goodAdjustmentExpiries)
{
    Adjustments adjustments;
    if (!goodAdjustmentExpiries)
        return adjustments;
    for (const auto& [code, value] : *goodAdjustmentExpiries) {
        if (!isInteger(value)) {
            EconomyLog::w(
                LOG_TAG, "PARSE ADJUSTMENTS:  Skipping expiring good based on duration type of " + KindOf(value));
            continue;
        }
        const int64_t duration = value.as<int64_t>();
        if (duration < 0) {
            EconomyLog::w(
                LOG_TAG, "PARSE ADJUSTMENTS:  Skipping expiring good based on duration being < 0 for " + code);
            continue;
        }
        adjustments.push_back(record(GrantGood, code, 1, duration));
    }
    return adjustments;
}

void Parser::AddAdjustmentsToJson(const TransactionRecord& transactionRecord, const JsonMap& dictionary)
{
    AddAdjustmentsToJson(transactionRecord, dictionary, LocalStorageFactory::GetInstance().GetCurrencyCodes());
}

// Writes into the caller's map, which must not be null, and sets both lists even when they are
// empty.
void Parser::AddAdjustmentsToJson(
    const TransactionRecord& transactionRecord, const JsonMap& dictionary, const Codes& currencyCodes)
{
    JsonList currencies = newJsonList();
    for (const std::string& currencyCode : currencyCodes) {
        int64_t amount = 0;
        for (const std::shared_ptr<AccountAdjustmentRecord>& adjustment : transactionRecord.AdjustmentRecords) {
            if (adjustment->IsCurrencyAdjustment() && adjustment->Code() == currencyCode) {
                amount = adjustment->GetAmountPlusOrMinus();
                break;
            }
        }
        // A currency without an adjustment still gets its 0; leaving it out would shift every
        // later amount to the wrong currency.
        currencies->push_back(amount);
    }

    JsonList goods = newJsonList();
    for (const std::shared_ptr<AccountAdjustmentRecord>& adjustment : transactionRecord.AdjustmentRecords) {
        if (!adjustment->IsGoodAdjustment())
            continue;
        // This is the object form that ParseGoodAdjustments reads. A duration left out here reads
        // back as 0.
        JsonMap terms = newJsonMap({{JsonFields::GOOD_ADJUSTMENTS_QUANTITY, adjustment->GetAmountPlusOrMinus()}});
        if (adjustment->Duration() > 0)
            terms->set(JsonFields::GOOD_ADJUSTMENTS_DURATION, adjustment->Duration());
        goods->push_back(newJsonMap({{adjustment->Code(), terms}}));
    }

    dictionary->set(JsonFields::VIRTUAL_CURRENCY_ADJUSTMENTS, currencies);
    dictionary->set(JsonFields::GOOD_ADJUSTMENTS, goods);
}

} // namespace economy
