/*
 * Keeps a player's balances, quantities of goods, expiry times, cohorts and a few single values,
 * in a file store and a memory store with matching calls. The file store caches the first three,
 * and FlushUserAccount writes them if they changed; cohorts and single values go to disk at once.
 * The memory store keeps each part in a holder that is read and altered through calls on it. In
 * both, ApplyTransaction walks a transaction's adjustments and either adds each signed amount to
 * what is there or, through setFrom, overwrites it. Unflushed changes to the cached parts are lost
 * with the store.
 */
#include "economy/storage/UserAccountDao.h"

#include "economy/core/DateUtils.h"
#include "economy/core/EconomyLog.h"
#include "economy/model/AccountAdjustmentRecord.h"
#include "economy/model/Cohort.h"
#include "economy/model/TransactionRecord.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"

#include "economy/storage/StoredEntries.h"
#include <cstdio>
#include <cstdlib>

namespace economy {

using platform::DateTime;
using platform::TimeSpan;
using platform::Value;
using DatabaseType = FileUtil::DatabaseType;
using entries::createWhenMissing;
using entries::files;
using entries::readEach;
using entries::recreateWhenPresent;
using entries::writeEach;

namespace {

// Keys into the stored Properties record. Changing one of these strings makes values already saved
// under the old key read as missing.
constexpr const char* catalogTimestampKey = "catalogTimestamp";
constexpr const char* goodsTimestampKey = "goodsTimestamp";
constexpr const char* loginIdentificationKey = "loginIdentification";
constexpr const char* trackKey = "track";
constexpr const char* languageInfoKey = "languageInfo";
constexpr const char* serverTimeKey = "serverTime";

// Turns a stored record into amounts by code. Entries that are not whole numbers are left out, so
// one odd value does not spoil the rest.
AmountsByCode amountsOf(const JsonMap& record)
{
    AmountsByCode amounts;
    for (const auto& [code, value] : *record) {
        // The second test keeps a stored true or false from being taken for an amount, should it
        // also pass as an integer.
        if (value.is<int64_t>() && !value.is<bool>())
            amounts.set(code, value.as<int64_t>());
    }
    return amounts;
}

// The reverse of amountsOf: what this builds, amountsOf reads back to the same amounts.
JsonMap recordOf(const AmountsByCode& amounts)
{
    JsonMap record = newJsonMap();
    for (const auto& [code, amount] : amounts)
        record->set(code, amount);
    return record;
}

/// Adds the signed amount to the code's entry, which starts from nothing.
void add(AmountsByCode& amounts, const AccountAdjustmentRecord& adjustment)
{
    // A code not seen before counts as 0. With 40 held and a signed amount of -15 the entry
    // becomes 25; there is no lower limit, so spending 50 from 40 leaves -10.
    const int64_t earlier = amounts.valueOr(adjustment.Code(), 0);
    amounts.set(adjustment.Code(), earlier + adjustment.GetAmountPlusOrMinus());
}

/// One step of a transaction applied by setting: balances and quantities take the signed amount, and a good granted
/// for a time takes its expiry instead.
template <typename SetBalance, typename SetQuantity, typename SetExpiry>
void setFrom(const TransactionRecord& transaction, const AccountAdjustmentRecord& adjustment, SetBalance setBalance,
    SetQuantity setQuantity, SetExpiry setExpiry)
{
    // Currency is tested first, so a currency adjustment goes to the balances whatever its
    // duration. For goods a duration of 0 or less means a plain quantity; with a positive one the
    // quantity is left untouched and the expiry alone is set.
    if (adjustment.IsCurrencyAdjustment())
        setBalance(adjustment.Code(), adjustment.GetAmountPlusOrMinus());
    else if (adjustment.Duration() <= 0)
        setQuantity(adjustment.Code(), adjustment.GetAmountPlusOrMinus());
    else
        setExpiry(adjustment.Code(), UserAccountDataAccessObject::ExpiryOf(transaction, adjustment));
}

} // namespace

DateTime UserAccountDataAccessObject::ExpiryOf(
    const TransactionRecord& transaction, const AccountAdjustmentRecord& adjustment)
{
    // A good granted for a time lasts its duration; its amount is only the 1 that such a grant carries.
    const double start = DateUtils::ConvertToUnixTimestampSeconds(transaction.Date);
    // Both terms are in seconds: a duration of 3600 expires one hour after the transaction's date.
    // The start is that date and not the present moment, so applying the transaction again later
    // gives the same expiry.
    return DateUtils::ConvertFromUnixTimestampSeconds(start + static_cast<double>(adjustment.Duration()));
}

// Writes a span as an optional minus sign, optional days and a dot, hh:mm:ss, and an optional
// fraction. 26 hours and 3 minutes give 1 day and 26 % 24 = 2 hours, so "1.02:03:00".
// ParseTimeSpan reads this form back.
std::string UserAccountDataAccessObject::TimeSpanText(TimeSpan span)
{
    int64_t ticks = span.ticks();
    std::string text;
    if (ticks < 0) {
        text = "-";
        // Made positive before the divisions, because dividing a negative count would put a minus
        // sign into each field.
        ticks = -ticks;
    }
    const int64_t days = ticks / TimeSpan::ticksPerDay;
    const int64_t hours = ticks / TimeSpan::ticksPerHour % 24;
    const int64_t minutes = ticks / TimeSpan::ticksPerMinute % 60;
    const int64_t seconds = ticks / TimeSpan::ticksPerSecond % 60;
    const int64_t fraction = ticks % TimeSpan::ticksPerSecond;
    char clock[64];
    std::snprintf(clock, sizeof clock, "%02lld:%02lld:%02lld", static_cast<long long>(hours),
        static_cast<long long>(minutes), static_cast<long long>(seconds));
    if (days > 0)
        text += std::to_string(days) + ".";
    text += clock;
    if (fraction != 0) {
        char digits[16];
        // Padded with leading zeros to seven digits, since the digits stand for a position after
        // the point: 5000 ticks must come out as ".0005000", not ".5000".
        std::snprintf(digits, sizeof digits, ".%07lld", static_cast<long long>(fraction));
        text += digits;
    }
    return text;
}

// Accepts hours, minutes and seconds with optional sign, days and fraction, and returns no value
// for other forms. "-1.02:03:04.5" gives a minus sign, 1 day, a fraction, then the clock parts 2,
// 3 and 4. The pieces are cut off in that order so that three colon-separated parts remain.
std::optional<TimeSpan> UserAccountDataAccessObject::ParseTimeSpan(const std::string& text)
{
    std::string rest = platform::trim(text);
    bool negative = false;
    if (!rest.empty() && rest[0] == '-') {
        negative = true;
        rest.erase(0, 1);
    }
    int64_t days = 0;
    const std::size_t colon = rest.find(':');
    const std::size_t dot = rest.find('.');
    // A dot stands for days if it comes before the first colon, and for a fraction if it comes
    // after. In "02:03:04.5" the dot follows the colon, so no days are taken.
    if (dot != std::string::npos && colon != std::string::npos && dot < colon) {
        const std::optional<int64_t> whole = platform::tryParseLong(rest.substr(0, dot));
        if (!whole || *whole < 0)
            return std::nullopt;
        days = *whole;
        rest.erase(0, dot + 1);
    }
    int64_t fraction = 0;
    if (const std::size_t point = rest.find('.'); point != std::string::npos) {
        std::string digits = rest.substr(point + 1);
        // More than seven digits would be finer than one tick and is refused rather than rounded.
        // Checking for digits here also means that atoll below gets nothing but digits.
        if (digits.empty() || digits.size() > 7 || digits.find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
        // Padded on the right, because ".5" means five tenths: "5" becomes "5000000" ticks, not 5.
        digits.resize(7, '0');
        fraction = std::atoll(digits.c_str());
        rest.erase(point);
    }
    const platform::List<std::string> parts = platform::split(rest, ':');
    if (parts.size() != 3)
        return std::nullopt;
    int64_t clock[3];
    for (int i = 0; i < 3; ++i) {
        const std::optional<int64_t> part = platform::tryParseLong(parts[i]);
        // Single digits pass, as in "2:03:04", while a part of three characters such as "002" is
        // refused.
        if (!part || *part < 0 || parts[i].size() > 2)
            return std::nullopt;
        clock[i] = *part;
    }
    // Larger values are not carried over: "24:00:00" is refused, and a full day has to be written
    // "1.00:00:00".
    if (clock[0] > 23 || clock[1] > 59 || clock[2] > 59)
        return std::nullopt;
    const int64_t ticks = days * TimeSpan::ticksPerDay + clock[0] * TimeSpan::ticksPerHour
        + clock[1] * TimeSpan::ticksPerMinute + clock[2] * TimeSpan::ticksPerSecond + fraction;
    // The sign is applied once to the total, so it covers days, clock and fraction alike.
    return TimeSpan::fromTicks(negative ? -ticks : ticks);
}

// ---- The stored account ----

UserAccountFileDao::UserAccountFileDao()
{
    // Creation comes before the loads below, which read three of these record types.
    for (const DatabaseType type : {DatabaseType::Cohort, DatabaseType::Properties, DatabaseType::Balance,
             DatabaseType::Inventory, DatabaseType::InventoryExpiries})
        createWhenMissing(type);
    balances = GetBalancesFromDisk();
    inventory = GetInventoryFromDisk();
    inventoryExpiries = GetInventoryExpiriesFromDisk();
    // The cache now matches what was read, so a flush does nothing until something changes.
    userAccountChanged = false;
    EconomyLog::i(LOG_TAG, "Balances loaded from memory: " + std::to_string(balances.size()));
    for (const auto& [code, amount] : balances)
        EconomyLog::i(LOG_TAG, code + " = " + std::to_string(amount));
}

void UserAccountFileDao::WipeAll()
{
    recreateWhenPresent(DatabaseType::Cohort);
    recreateWhenPresent(DatabaseType::Properties);
    // Cohorts and properties are handled before the lock because they have no cached copy. The
    // other three need it: their files and cached maps must be reset together, or a flush in
    // between could write the old amounts back.
    std::lock_guard lock(userAccountLock);
    for (const DatabaseType type : {DatabaseType::Balance, DatabaseType::Inventory, DatabaseType::InventoryExpiries})
        recreateWhenPresent(type);
    balances = {};
    inventory = {};
    inventoryExpiries = {};
    // Drops any change still waiting, which belonged to the account just wiped.
    userAccountChanged = false;
}

// Replaces all balances in the cache and marks them for the next flush; nothing is written to disk
// here. SetInventory and SetInventoryExpiries work the same way.
bool UserAccountFileDao::SetBalances(const AmountsByCode& value)
{
    std::lock_guard lock(userAccountLock);
    balances = value;
    userAccountChanged = true;
    return true;
}

AmountsByCode UserAccountFileDao::GetBalances()
{
    std::lock_guard lock(userAccountLock);
    // The returned value is constructed before the guard releases the lock, so it cannot mix the
    // states before and after another thread's change.
    return balances;
}

bool UserAccountFileDao::SetInventory(const AmountsByCode& value)
{
    std::lock_guard lock(userAccountLock);
    inventory = value;
    userAccountChanged = true;
    return true;
}

AmountsByCode UserAccountFileDao::GetInventory()
{
    std::lock_guard lock(userAccountLock);
    return inventory;
}

bool UserAccountFileDao::SetInventoryExpiries(const ExpiriesByCode& value)
{
    std::lock_guard lock(userAccountLock);
    inventoryExpiries = value;
    userAccountChanged = true;
    return true;
}

ExpiriesByCode UserAccountFileDao::GetInventoryExpiries()
{
    std::lock_guard lock(userAccountLock);
    return inventoryExpiries;
}

// Adds the signed amount to the balance or to the quantity of the good. Durations play no part
// here and expiries stay as they are.
void UserAccountFileDao::ApplyAccountAdjustment(const AccountAdjustmentRecord& adjustment)
{
    std::lock_guard lock(userAccountLock);
    if (adjustment.IsCurrencyAdjustment())
        AdjustCurrency(adjustment);
    else
        AdjustGood(adjustment);
    userAccountChanged = true;
}

// With isSet the amounts replace what is held instead of adding to it. Two adjustments of +10 and
// +5 to one balance of 100 give 115 when added, but 5 when set, since the last one wins.
void UserAccountFileDao::ApplyTransaction(const TransactionRecord& transaction, bool isSet)
{
    // Held across the whole loop, so a flush or a getter sees either none or all of the
    // transaction. ApplyAccountAdjustment takes the same lock itself, which is why the loop calls
    // the Adjust methods directly.
    std::lock_guard lock(userAccountLock);
    for (const auto& adjustment : transaction.AdjustmentRecords) {
        if (!isSet) {
            if (adjustment->IsCurrencyAdjustment())
                AdjustCurrency(*adjustment);
            else
                AdjustGood(*adjustment);
            continue;
        }
        setFrom(
            transaction, *adjustment, [&](const std::string& code, int64_t amount) { balances.set(code, amount); },
            [&](const std::string& code, int64_t amount) { inventory.set(code, amount); },
            [&](const std::string& code, DateTime expiry) { inventoryExpiries.set(code, expiry); });
    }
    userAccountChanged = true;
}

// Takes no lock and does not mark the account as changed; the callers do both. The same holds for
// AdjustGood.
void UserAccountFileDao::AdjustCurrency(const AccountAdjustmentRecord& adjustment)
{
    add(balances, adjustment);
}

void UserAccountFileDao::AdjustGood(const AccountAdjustmentRecord& adjustment)
{
    add(inventory, adjustment);
}

// Goes straight to disk, outside the cache and its changed flag, so no flush is needed. GetCohorts
// accordingly reads the disk on each call.
bool UserAccountFileDao::SetCohorts(const CohortList& cohorts)
{
    writeEach(DatabaseType::Cohort, cohorts);
    return true;
}

CohortList UserAccountFileDao::GetCohorts()
{
    return readEach<Cohort>(DatabaseType::Cohort);
}

void UserAccountFileDao::SetCatalogTimestamp(DateTime dateTime)
{
    SetValueForProperty(catalogTimestampKey, DateUtils::DateToISO8601(dateTime));
}

void UserAccountFileDao::SetGoodsTimestamp(DateTime dateTime)
{
    SetValueForProperty(goodsTimestampKey, DateUtils::DateToISO8601(dateTime));
}

DateTime UserAccountFileDao::dateProperty(const std::string& key)
{
    // No date is written as none, and none reads back as no date rather than as the present moment.
    return DateUtils::DateFromISO8601(GetValueForProperty(key));
}

DateTime UserAccountFileDao::GetCatalogTimestamp()
{
    return dateProperty(catalogTimestampKey);
}

DateTime UserAccountFileDao::GetGoodsTimestamp()
{
    return dateProperty(goodsTimestampKey);
}

Text UserAccountFileDao::GetLoginIdentification()
{
    return GetValueForProperty(loginIdentificationKey);
}

void UserAccountFileDao::SetLoginIdentification(const Text& loginIdentification)
{
    SetValueForProperty(loginIdentificationKey, loginIdentification);
}

// Returns -1 when no track is stored, so callers can tell that apart from track 0.
int32_t UserAccountFileDao::GetTrack()
{
    const Text text = GetValueForProperty(trackKey);
    if (!text)
        return -1;
    const std::optional<int64_t> track = platform::tryParseLong(*text);
    // A track that is no whole number counts as none.
    return track ? static_cast<int32_t>(*track) : -1;
}

bool UserAccountFileDao::SetTrack(int32_t track)
{
    SetValueForProperty(trackKey, std::to_string(track));
    return true;
}

// A missing offset quietly gives the default span, while text that cannot be parsed gives the same
// result but is logged as an error.
TimeSpan UserAccountFileDao::GetServerTimeOffset()
{
    const Text text = GetValueForProperty(serverTimeKey);
    if (!text)
        return {};
    if (const std::optional<TimeSpan> span = ParseTimeSpan(*text))
        return *span;
    EconomyLog::e(LOG_TAG, "Cannot parse timespan from string");
    return {};
}

bool UserAccountFileDao::SetServerTimeOffset(TimeSpan serverTimeOffset)
{
    SetValueForProperty(serverTimeKey, TimeSpanText(serverTimeOffset));
    return true;
}

// Writes all three cached maps even if just one changed, since a single flag covers them. The lock
// is held throughout, so the three records describe the same moment, and the flag is cleared after
// the writes.
void UserAccountFileDao::FlushUserAccount()
{
    std::lock_guard lock(userAccountLock);
    if (!userAccountChanged)
        return;
    WriteBalancesToDisk();
    WriteInventoryToDisk();
    WriteInventoryExpiriesToDisk();
    userAccountChanged = false;
}

Text UserAccountFileDao::GetLanguageInfo()
{
    return GetValueForProperty(languageInfoKey);
}

void UserAccountFileDao::SetLanguageInfo(const Text& language)
{
    SetValueForProperty(languageInfoKey, language);
}

// Reads the whole Properties record from disk on each call. A missing key and a value that is not
// a string both come back as no value.
Text UserAccountFileDao::GetValueForProperty(const std::string& key)
{
    const JsonMap properties = files().ReadOne(DatabaseType::Properties);
    const Value* value = properties->find(key);
    return value && value->is<std::string>() ? Text(value->as<std::string>()) : std::nullopt;
}

void UserAccountFileDao::SetValueForProperty(const std::string& key, const Text& val)
{
    // The record is written as a whole, so it is read first and one key replaced; writing a fresh
    // record would drop the other properties.
    const JsonMap properties = files().ReadOne(DatabaseType::Properties);
    properties->set(key, DictionaryUtils::ValueOf(val));
    files().WriteOne(DatabaseType::Properties, properties);
}

AmountsByCode UserAccountFileDao::GetBalancesFromDisk()
{
    return amountsOf(files().ReadOne(DatabaseType::Balance));
}

AmountsByCode UserAccountFileDao::GetInventoryFromDisk()
{
    return amountsOf(files().ReadOne(DatabaseType::Inventory));
}

ExpiriesByCode UserAccountFileDao::GetInventoryExpiriesFromDisk()
{
    ExpiriesByCode expiries;
    const JsonMap stored = files().ReadOne(DatabaseType::InventoryExpiries);
    // A value that is not a string still keeps its code in the map, with no date, unlike
    // amountsOf, which drops entries it cannot use.
    for (const auto& [code, value] : *stored)
        expiries.set(
            code, DateUtils::DateFromISO8601(value.is<std::string>() ? Text(value.as<std::string>()) : Text()));
    return expiries;
}

void UserAccountFileDao::WriteBalancesToDisk()
{
    files().WriteOne(DatabaseType::Balance, recordOf(balances));
}

void UserAccountFileDao::WriteInventoryToDisk()
{
    files().WriteOne(DatabaseType::Inventory, recordOf(inventory));
}

void UserAccountFileDao::WriteInventoryExpiriesToDisk()
{
    JsonMap record = newJsonMap();
    // Expiries are stored as ISO 8601 text under the good's code, the form that
    // GetInventoryExpiriesFromDisk parses.
    for (const auto& [code, expiry] : inventoryExpiries)
        record->set(code, DictionaryUtils::ValueOf(DateUtils::DateToISO8601(expiry)));
    files().WriteOne(DatabaseType::InventoryExpiries, record);
}

// ---- The account in memory ----

void UserAccountInMemoryDao::WipeAll()
{
    balances.set({});
    inventory.set({});
    inventoryExpiries.set({});
    cohorts.set({});
    // The three fields are cleared in one call on the holder. The track and the server time offset
    // are not reset here.
    primitiveData.with([](PrimitiveData& data) {
        data.catalogTimestamp = DateTime();
        data.goodsTimestamp = DateTime();
        data.loginIdentification = std::nullopt;
    });
}

bool UserAccountInMemoryDao::SetBalances(const AmountsByCode& value)
{
    balances.set(value);
    return true;
}

AmountsByCode UserAccountInMemoryDao::GetBalances()
{
    return balances.get();
}

bool UserAccountInMemoryDao::SetInventory(const AmountsByCode& value)
{
    inventory.set(value);
    return true;
}

AmountsByCode UserAccountInMemoryDao::GetInventory()
{
    return inventory.get();
}

bool UserAccountInMemoryDao::SetInventoryExpiries(const ExpiriesByCode& value)
{
    inventoryExpiries.set(value);
    return true;
}

ExpiriesByCode UserAccountInMemoryDao::GetInventoryExpiries()
{
    return inventoryExpiries.get();
}

// Does the same as the file store's method but needs no changed flag, as there is nothing to
// flush.
void UserAccountInMemoryDao::ApplyAccountAdjustment(const AccountAdjustmentRecord& adjustment)
{
    if (adjustment.IsCurrencyAdjustment())
        AdjustCurrency(adjustment);
    else
        AdjustGood(adjustment);
}

void UserAccountInMemoryDao::ApplyTransaction(const TransactionRecord& transaction, bool isSet)
{
    for (const auto& adjustment : transaction.AdjustmentRecords) {
        if (!isSet) {
            ApplyAccountAdjustment(*adjustment);
            continue;
        }
        // The callbacks go through the setters for a single code, so entries for goods and
        // currencies outside the transaction stay as they are.
        setFrom(
            transaction, *adjustment, [&](const std::string& code, int64_t amount) { SetBalance(code, amount); },
            [&](const std::string& code, int64_t amount) { SetInventory(code, amount); },
            [&](const std::string& code, DateTime expiry) { SetInventoryExpiry(code, expiry); });
    }
}

// Replaces the whole set. Cohorts are keyed by code, so of two with the same code the later one
// stays, and those without a code share the empty key and count as duplicates of each other.
bool UserAccountInMemoryDao::SetCohorts(const CohortList& value)
{
    CohortsByCode byCode;
    for (const auto& cohort : value)
        byCode.set(cohort->Code().value_or(""), cohort);
    cohorts.set(std::move(byCode));
    return true;
}

CohortList UserAccountInMemoryDao::GetCohorts()
{
    // The list is built inside the callback, while the holder gives access to the map, and then
    // returned.
    return cohorts.with([](const CohortsByCode& byCode) { return byCode.values(); });
}

void UserAccountInMemoryDao::SetCatalogTimestamp(DateTime dateTime)
{
    // The pointer to member names the one field to replace, so the other values in the same holder
    // are left alone. The getters use the same pointers to read.
    primitiveData.write(&PrimitiveData::catalogTimestamp, dateTime);
}

void UserAccountInMemoryDao::SetGoodsTimestamp(DateTime dateTime)
{
    primitiveData.write(&PrimitiveData::goodsTimestamp, dateTime);
}

DateTime UserAccountInMemoryDao::GetCatalogTimestamp()
{
    return primitiveData.read(&PrimitiveData::catalogTimestamp);
}

DateTime UserAccountInMemoryDao::GetGoodsTimestamp()
{
    return primitiveData.read(&PrimitiveData::goodsTimestamp);
}

Text UserAccountInMemoryDao::GetLoginIdentification()
{
    return primitiveData.read(&PrimitiveData::loginIdentification);
}

void UserAccountInMemoryDao::SetLoginIdentification(const Text& value)
{
    primitiveData.write(&PrimitiveData::loginIdentification, value);
}

int32_t UserAccountInMemoryDao::GetTrack()
{
    return primitiveData.read(&PrimitiveData::track);
}

bool UserAccountInMemoryDao::SetTrack(int32_t value)
{
    primitiveData.write(&PrimitiveData::track, value);
    return true;
}

TimeSpan UserAccountInMemoryDao::GetServerTimeOffset()
{
    return primitiveData.read(&PrimitiveData::serverTimeOffset);
}

bool UserAccountInMemoryDao::SetServerTimeOffset(TimeSpan value)
{
    primitiveData.write(&PrimitiveData::serverTimeOffset, value);
    return true;
}

// Sets one currency and keeps the rest, whereas SetBalances replaces the whole map.
bool UserAccountInMemoryDao::SetBalance(const std::string& currencyCode, int64_t amount)
{
    balances.with([&](AmountsByCode& amounts) { amounts.set(currencyCode, amount); });
    return true;
}

// Shares its name with the overload that takes a whole map: this one changes a single good, that
// one discards all quantities not in its argument.
bool UserAccountInMemoryDao::SetInventory(const std::string& goodCode, int64_t quantity)
{
    inventory.with([&](AmountsByCode& amounts) { amounts.set(goodCode, quantity); });
    return true;
}

bool UserAccountInMemoryDao::SetInventoryExpiry(const std::string& goodCode, DateTime expiry)
{
    inventoryExpiries.with([&](ExpiriesByCode& expiries) { expiries.set(goodCode, expiry); });
    return true;
}

void UserAccountInMemoryDao::AdjustCurrency(const AccountAdjustmentRecord& adjustment)
{
    // Reading the earlier amount and storing the sum happen in one callback on the holder. Split
    // into GetBalances and SetBalance, a change made in between would be overwritten.
    balances.with([&](AmountsByCode& amounts) { add(amounts, adjustment); });
}

void UserAccountInMemoryDao::AdjustGood(const AccountAdjustmentRecord& adjustment)
{
    inventory.with([&](AmountsByCode& amounts) { add(amounts, adjustment); });
}

} // namespace economy
