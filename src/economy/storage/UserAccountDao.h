#pragma once

#include "economy/core/DictionaryUtils.h"
#include "economy/model/EconomyPlayerData.h"
#include "economy/storage/LockedValue.h"
#include "platform/base/DateTime.h"
#include "platform/base/TimeSpan.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

namespace economy {

class AccountAdjustmentRecord;
class TransactionRecord;

/// The player's account: balances, goods and their expiries, cohorts, and the single values that say whose data it
/// is, in which language it was stored, when the catalog and goods last changed, the track and the server's clock.
class UserAccountDataAccessObject {
public:
    virtual ~UserAccountDataAccessObject() = default;

    virtual void WipeAll() = 0;
    virtual bool SetBalances(const AmountsByCode& balances) = 0;
    virtual AmountsByCode GetBalances() = 0;
    virtual bool SetInventory(const AmountsByCode& inventory) = 0;
    virtual AmountsByCode GetInventory() = 0;
    virtual bool SetInventoryExpiries(const ExpiriesByCode& inventoryExpiries) = 0;
    virtual ExpiriesByCode GetInventoryExpiries() = 0;
    virtual void ApplyAccountAdjustment(const AccountAdjustmentRecord& adjustment) = 0;
    /// Adds each adjustment, or with `isSet` sets each balance and quantity to it.
    virtual void ApplyTransaction(const TransactionRecord& transaction, bool isSet) = 0;
    virtual bool SetCohorts(const CohortList& cohorts) = 0;
    virtual CohortList GetCohorts() = 0;
    virtual void SetCatalogTimestamp(platform::DateTime dateTime) = 0;
    virtual void SetGoodsTimestamp(platform::DateTime dateTime) = 0;
    virtual platform::DateTime GetCatalogTimestamp() = 0;
    virtual platform::DateTime GetGoodsTimestamp() = 0;
    virtual Text GetLoginIdentification() = 0;
    virtual void SetLoginIdentification(const Text& loginIdentification) = 0;
    virtual int32_t GetTrack() = 0;
    virtual bool SetTrack(int32_t track) = 0;
    virtual platform::TimeSpan GetServerTimeOffset() = 0;
    virtual bool SetServerTimeOffset(platform::TimeSpan serverTimeOffset) = 0;

    /// The expiry that a set transaction gives a good granted for a time: the transaction's date in whole seconds,
    /// plus the adjustment's duration.
    static platform::DateTime ExpiryOf(const TransactionRecord& transaction, const AccountAdjustmentRecord& adjustment);
    /// A span as "[-][d.]hh:mm:ss[.fffffff]"; ninety minutes is "01:30:00".
    static std::string TimeSpanText(platform::TimeSpan span);
    static std::optional<platform::TimeSpan> ParseTimeSpan(const std::string& text);
};

/// The account in the stored records. Balances, goods and expiries are cached and written back by a flush; cohorts and
/// single values go to their records on every call.
class UserAccountFileDao : public UserAccountDataAccessObject {
public:
    static constexpr const char* LOG_TAG = "USER_ACCOUNT_FILE_DAO";

    UserAccountFileDao();

    void WipeAll() override;
    bool SetBalances(const AmountsByCode& balances) override;
    AmountsByCode GetBalances() override;
    bool SetInventory(const AmountsByCode& inventory) override;
    AmountsByCode GetInventory() override;
    bool SetInventoryExpiries(const ExpiriesByCode& inventoryExpiries) override;
    ExpiriesByCode GetInventoryExpiries() override;
    void ApplyAccountAdjustment(const AccountAdjustmentRecord& adjustment) override;
    void ApplyTransaction(const TransactionRecord& transaction, bool isSet) override;
    bool SetCohorts(const CohortList& cohorts) override;
    CohortList GetCohorts() override;
    void SetCatalogTimestamp(platform::DateTime dateTime) override;
    void SetGoodsTimestamp(platform::DateTime dateTime) override;
    platform::DateTime GetCatalogTimestamp() override;
    platform::DateTime GetGoodsTimestamp() override;
    Text GetLoginIdentification() override;
    void SetLoginIdentification(const Text& loginIdentification) override;
    int32_t GetTrack() override;
    bool SetTrack(int32_t track) override;
    platform::TimeSpan GetServerTimeOffset() override;
    bool SetServerTimeOffset(platform::TimeSpan serverTimeOffset) override;

    /// Writes balances, goods and expiries when one of them changed since the last flush.
    void FlushUserAccount();
    Text GetLanguageInfo();
    void SetLanguageInfo(const Text& language);
    Text GetValueForProperty(const std::string& key);
    void SetValueForProperty(const std::string& key, const Text& val);

private:
    void AdjustCurrency(const AccountAdjustmentRecord& adjustment);
    void AdjustGood(const AccountAdjustmentRecord& adjustment);
    AmountsByCode GetBalancesFromDisk();
    AmountsByCode GetInventoryFromDisk();
    ExpiriesByCode GetInventoryExpiriesFromDisk();
    void WriteBalancesToDisk();
    void WriteInventoryToDisk();
    void WriteInventoryExpiriesToDisk();
    platform::DateTime dateProperty(const std::string& key);

    std::mutex userAccountLock;
    AmountsByCode balances;
    AmountsByCode inventory;
    ExpiriesByCode inventoryExpiries;
    bool userAccountChanged = false;
};

/// The account in memory, which serves every read.
class UserAccountInMemoryDao : public UserAccountDataAccessObject {
public:
    UserAccountInMemoryDao() = default;

    void WipeAll() override;
    bool SetBalances(const AmountsByCode& balances) override;
    AmountsByCode GetBalances() override;
    bool SetInventory(const AmountsByCode& inventory) override;
    AmountsByCode GetInventory() override;
    bool SetInventoryExpiries(const ExpiriesByCode& inventoryExpiries) override;
    ExpiriesByCode GetInventoryExpiries() override;
    void ApplyAccountAdjustment(const AccountAdjustmentRecord& adjustment) override;
    void ApplyTransaction(const TransactionRecord& transaction, bool isSet) override;
    bool SetCohorts(const CohortList& cohorts) override;
    CohortList GetCohorts() override;
    void SetCatalogTimestamp(platform::DateTime dateTime) override;
    void SetGoodsTimestamp(platform::DateTime dateTime) override;
    platform::DateTime GetCatalogTimestamp() override;
    platform::DateTime GetGoodsTimestamp() override;
    Text GetLoginIdentification() override;
    void SetLoginIdentification(const Text& loginIdentification) override;
    int32_t GetTrack() override;
    bool SetTrack(int32_t track) override;
    platform::TimeSpan GetServerTimeOffset() override;
    bool SetServerTimeOffset(platform::TimeSpan serverTimeOffset) override;

    bool SetBalance(const std::string& currencyCode, int64_t amount);
    bool SetInventory(const std::string& goodCode, int64_t quantity);
    bool SetInventoryExpiry(const std::string& goodCode, platform::DateTime expiry);
    void AdjustCurrency(const AccountAdjustmentRecord& adjustment);
    void AdjustGood(const AccountAdjustmentRecord& adjustment);

private:
    using CohortsByCode = platform::OrderedMap<std::string, std::shared_ptr<Cohort>>;
    /// The single values, which share one lock.
    struct PrimitiveData {
        Text loginIdentification;
        platform::DateTime catalogTimestamp;
        platform::DateTime goodsTimestamp;
        int32_t track = 0;
        platform::TimeSpan serverTimeOffset;
    };

    LockedValue<AmountsByCode> balances;
    LockedValue<AmountsByCode> inventory;
    LockedValue<CohortsByCode> cohorts;
    LockedValue<ExpiriesByCode> inventoryExpiries;
    LockedValue<PrimitiveData> primitiveData;
};

} // namespace economy
