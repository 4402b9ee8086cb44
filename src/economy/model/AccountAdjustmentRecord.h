#pragma once

#include "economy/core/Json.h"
#include "platform/base/EnumNames.h"
#include "platform/base/List.h"

#include <cstdint>
#include <memory>
#include <string>

namespace economy {

enum class AccountAdjustmentRecordType { GrantGood = 0, RemoveGood = 1, GrantCurrency = 2, ReduceCurrency = 3 };
ENUM_NAMES(AccountAdjustmentRecordType, GrantGood, RemoveGood, GrantCurrency, ReduceCurrency);

/// One change to the player's account: a good granted or removed, or a currency granted or reduced.
class AccountAdjustmentRecord {
public:
    static constexpr const char* LOG_TAG = "AccountAdjustmentRecord";

    AccountAdjustmentRecord() = default;
    AccountAdjustmentRecord(AccountAdjustmentRecordType type, std::string code, int64_t amount, int64_t duration = 0)
        : type(type)
        , code(std::move(code))
        , amount(amount)
        , duration(duration)
    {
    }

    AccountAdjustmentRecordType Type() const { return type; }
    void SetType(AccountAdjustmentRecordType value) { type = value; }
    const std::string& Code() const { return code; }
    void SetCode(std::string value) { code = std::move(value); }
    /// The size of the change; its direction is the type's.
    int64_t Amount() const { return amount; }
    void SetAmount(int64_t value) { amount = value; }
    /// How many seconds a granted good lasts; 0 for a good that does not expire and for currencies.
    int64_t Duration() const { return duration; }
    void SetDuration(int64_t value) { duration = value; }

    /// The amount, negative for a removal or reduction.
    int64_t GetAmountPlusOrMinus() const { return IsGrant() ? amount : -amount; }
    bool IsGrant() const;
    bool IsCurrencyAdjustment() const;
    bool IsGoodAdjustment() const;

    /// The change that undoes this one; null for a type that has no opposite.
    std::shared_ptr<AccountAdjustmentRecord> GetInverse() const;
    /// Adds another change of the same currency or good into this one.
    void CombineWithAdjustment(const AccountAdjustmentRecord& adjustment);

    JsonMap ToDictionary() const;
    /// The stored form of a list of adjustments, and the list stored under the key: each object in it read back, and
    /// anything else in it skipped.
    static JsonList ToDictionaries(const platform::List<std::shared_ptr<AccountAdjustmentRecord>>& adjustments);
    static platform::List<std::shared_ptr<AccountAdjustmentRecord>> ListFromDictionary(
        const JsonMap& map, const std::string& key);
    /// Throws an argument error when the stored type names no type.
    static std::shared_ptr<AccountAdjustmentRecord> FromDictionary(const JsonMap& map);
    std::string ToString() const;

private:
    AccountAdjustmentRecordType type = AccountAdjustmentRecordType::GrantGood;
    std::string code;
    int64_t amount = 0;
    int64_t duration = 0;
};

} // namespace economy
