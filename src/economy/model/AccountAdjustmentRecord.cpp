/*
 * Models a single change to an account as a type, which gives the direction, and an amount, which
 * gives the size. The signed amount links the two: combining adds signed amounts and then splits
 * the sum back into type and size. Records are stored as JSON maps, and lists of them are written
 * and read one record at a time through the same two conversions.
 */
#include "economy/model/AccountAdjustmentRecord.h"

#include "economy/model/SerializingConstants.h"

#include "economy/core/DictionaryUtils.h"
#include "economy/core/EconomyLog.h"

#include <stdexcept>

namespace economy {

using namespace platform;
using enum AccountAdjustmentRecordType;

// GetAmountPlusOrMinus takes its sign from this, so a new granting type has to be added here or
// its amount would count as negative.
bool AccountAdjustmentRecord::IsGrant() const
{
    return type == GrantGood || type == GrantCurrency;
}

bool AccountAdjustmentRecord::IsCurrencyAdjustment() const
{
    return type == GrantCurrency || type == ReduceCurrency;
}

bool AccountAdjustmentRecord::IsGoodAdjustment() const
{
    return type == GrantGood || type == RemoveGood;
}

// Builds a new record and leaves this one unchanged: a grant of 50 of a currency gives a reduction
// of 50 of the same code.
std::shared_ptr<AccountAdjustmentRecord> AccountAdjustmentRecord::GetInverse() const
{
    switch (type) {
    case GrantGood:
        // Taking back a timed good takes back its time too.
        return std::make_shared<AccountAdjustmentRecord>(RemoveGood, code, amount, duration);
    case RemoveGood:
        return std::make_shared<AccountAdjustmentRecord>(GrantGood, code, amount);
    case GrantCurrency:
        return std::make_shared<AccountAdjustmentRecord>(ReduceCurrency, code, amount);
    case ReduceCurrency:
        return std::make_shared<AccountAdjustmentRecord>(GrantCurrency, code, amount);
    }
    // Reached only when type holds a value outside the four named ones.
    return nullptr;
}

void AccountAdjustmentRecord::CombineWithAdjustment(const AccountAdjustmentRecord& adjustment)
{
    // Both records must be of the same kind and code. Otherwise this one stays as it was and only
    // a warning is logged.
    if (adjustment.IsCurrencyAdjustment() != IsCurrencyAdjustment()
        || adjustment.IsGoodAdjustment() != IsGoodAdjustment() || adjustment.code != code) {
        EconomyLog::w(LOG_TAG, "Invalid attempt to combine adjustments for records that do not match");
        return;
    }
    // The sum has to be taken before type changes, because the sign of this record's amount
    // depends on it. A grant of 5 combined with a reduction of 8 gives -3, stored as a reduction
    // of 3; a sum of 0 becomes a grant of 0.
    const int64_t sum = adjustment.GetAmountPlusOrMinus() + GetAmountPlusOrMinus();
    if (IsCurrencyAdjustment())
        type = sum < 0 ? ReduceCurrency : GrantCurrency;
    else
        type = sum < 0 ? RemoveGood : GrantGood;
    amount = sum < 0 ? -sum : sum;
}

JsonMap AccountAdjustmentRecord::ToDictionary() const
{
    // The type is stored by name and not by number, so renaming an enumerator would make records
    // stored earlier unreadable.
    return newJsonMap({{SerializingConstants::CLASS, SerializingConstants::ACCOUNT_ADJUSTMENT_RECORD},
        {SerializingConstants::ACCOUNT_ADJUSTMENT_RECORD_TYPE, enumName(type)}, {SerializingConstants::CODE, code},
        {SerializingConstants::AMOUNT, amount}, {SerializingConstants::DURATION, duration}});
}

JsonList AccountAdjustmentRecord::ToDictionaries(const List<std::shared_ptr<AccountAdjustmentRecord>>& adjustments)
{
    JsonList list = newJsonList();
    for (const std::shared_ptr<AccountAdjustmentRecord>& adjustment : adjustments)
        list->push_back(adjustment->ToDictionary());
    return list;
}

List<std::shared_ptr<AccountAdjustmentRecord>> AccountAdjustmentRecord::ListFromDictionary(
    const JsonMap& map, const std::string& key)
{
    List<std::shared_ptr<AccountAdjustmentRecord>> adjustments;
    if (const JsonList list = DictionaryUtils::GetList(map, key)) {
        for (const Value& element : *list) {
            // Null maps are skipped here because FromDictionary would turn them into null records.
            // An unknown type name in one record throws and ends the reading of the whole list.
            if (element.is<JsonMap>() && element.as<JsonMap>())
                adjustments.push_back(FromDictionary(element.as<JsonMap>()));
        }
    }
    return adjustments;
}

std::shared_ptr<AccountAdjustmentRecord> AccountAdjustmentRecord::FromDictionary(const JsonMap& map)
{
    if (!map)
        return nullptr;
    const auto stored = DictionaryUtils::GetEnum<AccountAdjustmentRecordType>(
        map, SerializingConstants::ACCOUNT_ADJUSTMENT_RECORD_TYPE);
    return std::make_shared<AccountAdjustmentRecord>(stored,
        DictionaryUtils::GetString(map, SerializingConstants::CODE).value_or(""),
        DictionaryUtils::GetLong(map, SerializingConstants::AMOUNT),
        DictionaryUtils::GetLong(map, SerializingConstants::DURATION));
}

std::string AccountAdjustmentRecord::ToString() const
{
    return DictionaryUtils::Print(ToDictionary());
}

} // namespace economy
