#include "economy/storage/DefaultLocalStorage.h"

#include "economy/core/DefaultRuntimeValues.h"
#include "economy/core/EconomyLog.h"
#include "economy/model/Catalog.h"
#include "economy/model/CountersCollection.h"
#include "economy/model/Item.h"
#include "economy/model/PlayerMessage.h"
#include "economy/model/TransactionRecord.h"
#include "economy/parser/Parser.h"
#include "economy/storage/FileUtil.h"

namespace economy {

DefaultLocalStorage& DefaultLocalStorage::GetInstance()
{
    static DefaultLocalStorage instance;
    return instance;
}

void DefaultLocalStorage::Initialize()
{
    // TODO(feature): nothing is kept on the device yet.
}

void DefaultLocalStorage::OnDispose()
{
    // TODO(feature): nothing is kept on the device yet.
}

void DefaultLocalStorage::WipeAll()
{
    // TODO(feature): nothing is kept on the device yet.
}

void DefaultLocalStorage::WipeTransactionHistory()
{
    // TODO(feature): nothing is kept on the device yet.
}

bool DefaultLocalStorage::HasData()
{
    // TODO(feature): nothing is kept on the device yet.
    return false;
}

bool DefaultLocalStorage::Startup(const std::string&)
{
    // TODO(feature): nothing is kept on the device yet.
    return false;
}

int32_t DefaultLocalStorage::GetNumberOfCurrencies()
{
    // TODO(feature): nothing is kept on the device yet.
    return 0;
}

CurrencyList DefaultLocalStorage::GetCurrencies()
{
    // TODO(feature): nothing is kept on the device yet.
    return {};
}

platform::List<std::string> DefaultLocalStorage::GetCurrencyCodes()
{
    // TODO(feature): nothing is kept on the device yet.
    return {};
}

std::shared_ptr<Currency> DefaultLocalStorage::GetCurrency(const std::string&)
{
    // TODO(feature): nothing is kept on the device yet.
    return nullptr;
}

std::shared_ptr<Currency> DefaultLocalStorage::GetCurrency(int32_t)
{
    // TODO(feature): nothing is kept on the device yet.
    return nullptr;
}

Text DefaultLocalStorage::GetCurrencyCode(int32_t)
{
    // TODO(feature): nothing is kept on the device yet.
    return std::nullopt;
}

int32_t DefaultLocalStorage::GetCurrencyOrdinal(const std::string&)
{
    // TODO(feature): nothing is kept on the device yet.
    return -1;
}

bool DefaultLocalStorage::SetCurrencies(const CurrencyList&)
{
    // TODO(feature): nothing is kept on the device yet.
    return false;
}

std::shared_ptr<Good> DefaultLocalStorage::GetGood(const std::string&)
{
    // TODO(feature): nothing is kept on the device yet.
    return nullptr;
}

GoodList DefaultLocalStorage::GetGoods()
{
    // TODO(feature): nothing is kept on the device yet.
    return {};
}

bool DefaultLocalStorage::SetCohorts(const CohortList&)
{
    // TODO(feature): nothing is kept on the device yet.
    return false;
}

CohortList DefaultLocalStorage::GetCohorts()
{
    // TODO(feature): nothing is kept on the device yet.
    return {};
}

AmountsByCode DefaultLocalStorage::GetBalances()
{
    // TODO(feature): nothing is kept on the device yet.
    return {};
}

AmountsByCode DefaultLocalStorage::GetInventory()
{
    // TODO(feature): nothing is kept on the device yet.
    return {};
}

ExpiriesByCode DefaultLocalStorage::GetInventoryExpiries()
{
    // TODO(feature): nothing is kept on the device yet.
    return {};
}

bool DefaultLocalStorage::SetInventory(const AmountsByCode&)
{
    // TODO(feature): nothing is kept on the device yet.
    return false;
}

bool DefaultLocalStorage::SetBalances(const AmountsByCode&)
{
    // TODO(feature): nothing is kept on the device yet.
    return false;
}

bool DefaultLocalStorage::SetInventoryExpiries(const ExpiriesByCode&)
{
    // TODO(feature): nothing is kept on the device yet.
    return false;
}

int64_t DefaultLocalStorage::GetBalanceAmount(const std::string&)
{
    // TODO(feature): nothing is kept on the device yet.
    return 0;
}

int64_t DefaultLocalStorage::GetInventoryQuantity(const std::string&)
{
    // TODO(feature): nothing is kept on the device yet.
    return 0;
}

platform::DateTime DefaultLocalStorage::GetInventoryExpiry(const std::string&)
{
    // TODO(feature): nothing is kept on the device yet.
    return platform::DateTime();
}

bool DefaultLocalStorage::SetPlayerMessages(const PlayerMessageList&)
{
    // TODO(feature): nothing is kept on the device yet.
    return false;
}

PlayerMessageList DefaultLocalStorage::GetAllPlayerMessages()
{
    // TODO(feature): nothing is kept on the device yet.
    return {};
}

PlayerMessageList DefaultLocalStorage::GetPlayerMessages(bool)
{
    // TODO(feature): nothing is kept on the device yet.
    return {};
}

bool DefaultLocalStorage::HasUnacknowledgedPlayerMessages()
{
    // TODO(feature): nothing is kept on the device yet.
    return false;
}

std::shared_ptr<PlayerMessage> DefaultLocalStorage::GetPlayerMessage(const std::string&)
{
    // TODO(feature): nothing is kept on the device yet.
    return nullptr;
}

bool DefaultLocalStorage::AcknowledgePlayerMessage(const std::string&)
{
    // TODO(feature): nothing is kept on the device yet.
    return false;
}

std::shared_ptr<Catalog> DefaultLocalStorage::GetCatalog()
{
    // TODO(feature): nothing is kept on the device yet.
    return nullptr;
}

void DefaultLocalStorage::UpdateItemsFromPaymentProvider(const TextsBySku&, const TextsBySku&, const PricesBySku&)
{
    // TODO(feature): nothing is kept on the device yet.
}

void DefaultLocalStorage::UpdateItemsFromPaymentProvider(const TextsBySku&, const TextsBySku&, const TextsBySku&)
{
    // TODO(feature): nothing is kept on the device yet.
}

bool DefaultLocalStorage::AddItemPurchaseToQueue(const std::string&, const std::string&)
{
    // TODO(feature): nothing is kept on the device yet.
    return false;
}

bool DefaultLocalStorage::DeleteItemPurchaseFromQueue(const std::string&)
{
    // TODO(feature): nothing is kept on the device yet.
    return false;
}

bool DefaultLocalStorage::SetItemPurchasePendingApprovalInQueue(const std::string&)
{
    // TODO(feature): nothing is kept on the device yet.
    return false;
}

Text DefaultLocalStorage::GetPurchaseVariantCode(const std::string&)
{
    // TODO(feature): nothing is kept on the device yet.
    return std::nullopt;
}

Text DefaultLocalStorage::GetTrackingId(const std::string&)
{
    // TODO(feature): nothing is kept on the device yet.
    return std::nullopt;
}

bool DefaultLocalStorage::GetPurchasePendingApproval(const std::string&)
{
    // TODO(feature): nothing is kept on the device yet.
    return false;
}

JsonMap DefaultLocalStorage::GetPurchaseAdditionalProperties(const std::string&)
{
    // TODO(feature): nothing is kept on the device yet.
    return nullptr;
}

std::shared_ptr<TransactionRecord> DefaultLocalStorage::GetTransactionRecord(const std::string&)
{
    // TODO(feature): nothing is kept on the device yet.
    return nullptr;
}

void DefaultLocalStorage::SaveTransactionsToDisk()
{
    // TODO(feature): nothing is kept on the device yet.
}

int32_t DefaultLocalStorage::GetHighestIncurredCheckpoint()
{
    // TODO(feature): nothing is kept on the device yet.
    return 0;
}

TransactionRecordList DefaultLocalStorage::GetPendingOrProcessedVirtualTransactions()
{
    // TODO(feature): nothing is kept on the device yet.
    return {};
}

TransactionRecordList DefaultLocalStorage::GetPendingOrIncurredVirtualTransactions()
{
    // TODO(feature): nothing is kept on the device yet.
    return {};
}

TransactionRecordList DefaultLocalStorage::GetPendingVirtualTransactions()
{
    // TODO(feature): nothing is kept on the device yet.
    return {};
}

TransactionRecordList DefaultLocalStorage::GetIncurredVirtualTransactions()
{
    // TODO(feature): nothing is kept on the device yet.
    return {};
}

TransactionRecordList DefaultLocalStorage::GetPendingRealTransactions()
{
    // TODO(feature): nothing is kept on the device yet.
    return {};
}

TransactionRecordList DefaultLocalStorage::GetProcessedRealTransactions()
{
    // TODO(feature): nothing is kept on the device yet.
    return {};
}

TransactionRecordList DefaultLocalStorage::GetFinishedRealTransactions()
{
    // TODO(feature): nothing is kept on the device yet.
    return {};
}

TransactionRecordList DefaultLocalStorage::GetFailedRealTransactions()
{
    // TODO(feature): nothing is kept on the device yet.
    return {};
}

bool DefaultLocalStorage::AddRealTransactionRecord(const std::shared_ptr<TransactionRecord>&, bool)
{
    // TODO(feature): nothing is kept on the device yet.
    return false;
}

bool DefaultLocalStorage::AddVirtualTransactionRecord(const std::shared_ptr<TransactionRecord>&, bool)
{
    // TODO(feature): nothing is kept on the device yet.
    return false;
}

bool DefaultLocalStorage::DeleteRealTransactionRecord(const std::string&)
{
    // TODO(feature): nothing is kept on the device yet.
    return false;
}

bool DefaultLocalStorage::UpdateRealTransactionStatus(const std::string&, TransactionStatus)
{
    // TODO(feature): nothing is kept on the device yet.
    return false;
}

bool DefaultLocalStorage::UpdateVirtualTransactionStatus(const std::string&, TransactionStatus)
{
    // TODO(feature): nothing is kept on the device yet.
    return false;
}

bool DefaultLocalStorage::UpdateRealTransactionDigestAndStatus(
    const std::string&, const std::string&, TransactionStatus)
{
    // TODO(feature): nothing is kept on the device yet.
    return false;
}

bool DefaultLocalStorage::UpdateVirtualTransactionDigestAndStatus(
    const std::string&, const std::string&, TransactionStatus)
{
    // TODO(feature): nothing is kept on the device yet.
    return false;
}

bool DefaultLocalStorage::UpdateTransactionTrack(const std::string&, int32_t)
{
    // TODO(feature): nothing is kept on the device yet.
    return false;
}

bool DefaultLocalStorage::DeleteTransactionRecord(const std::string&)
{
    // TODO(feature): nothing is kept on the device yet.
    return false;
}

bool DefaultLocalStorage::AddAdjustmentToTransaction(
    const std::string&, const std::shared_ptr<AccountAdjustmentRecord>&)
{
    // TODO(feature): nothing is kept on the device yet.
    return false;
}

void DefaultLocalStorage::SetCatalogTimestamp(platform::DateTime)
{
    // TODO(feature): nothing is kept on the device yet.
}

platform::DateTime DefaultLocalStorage::GetCatalogTimestamp()
{
    // TODO(feature): nothing is kept on the device yet.
    return platform::DateTime();
}

void DefaultLocalStorage::SetGoodsTimestamp(platform::DateTime)
{
    // TODO(feature): nothing is kept on the device yet.
}

platform::DateTime DefaultLocalStorage::GetGoodsTimestamp()
{
    // TODO(feature): nothing is kept on the device yet.
    return platform::DateTime();
}

std::string DefaultLocalStorage::GetLoginIdentification()
{
    // TODO(feature): nothing is kept on the device yet.
    return {};
}

void DefaultLocalStorage::SetLoginIdentification(const std::string&)
{
    // TODO(feature): nothing is kept on the device yet.
}

int32_t DefaultLocalStorage::GetTrack()
{
    // TODO(feature): nothing is kept on the device yet.
    return 0;
}

bool DefaultLocalStorage::SetTrack(int32_t)
{
    // TODO(feature): nothing is kept on the device yet.
    return false;
}

void DefaultLocalStorage::UpdateIncurredTransactionsTrack(int32_t, int32_t)
{
    // TODO(feature): nothing is kept on the device yet.
}

void DefaultLocalStorage::UpdateIncurredTransactionsStatus(const platform::List<std::string>&)
{
    // TODO(feature): nothing is kept on the device yet.
}

void DefaultLocalStorage::SyncServerTime(platform::DateTime)
{
    // TODO(feature): nothing is kept on the device yet.
}

platform::TimeSpan DefaultLocalStorage::GetServerTimeOffset()
{
    // TODO(feature): nothing is kept on the device yet.
    return platform::TimeSpan();
}

bool DefaultLocalStorage::SetServerTimeOffset(platform::TimeSpan)
{
    // TODO(feature): nothing is kept on the device yet.
    return false;
}

void DefaultLocalStorage::AddCounter(const Counter&)
{
    // TODO(feature): nothing is kept on the device yet.
}

bool DefaultLocalStorage::ActiveCountersExist()
{
    // TODO(feature): nothing is kept on the device yet.
    return false;
}

std::shared_ptr<CountersCollection> DefaultLocalStorage::PrepareCountersForSync()
{
    // TODO(feature): nothing is kept on the device yet.
    return nullptr;
}

bool DefaultLocalStorage::IsCountersCollectionEmpty()
{
    // TODO(feature): nothing is kept on the device yet.
    return false;
}

std::shared_ptr<CountersCollection> DefaultLocalStorage::GetCountersCollection()
{
    // TODO(feature): nothing is kept on the device yet.
    return nullptr;
}

void DefaultLocalStorage::WipeCountersCollection()
{
    // TODO(feature): nothing is kept on the device yet.
}

void DefaultLocalStorage::PersistCountersCollection()
{
    // TODO(feature): nothing is kept on the device yet.
}

bool DefaultLocalStorage::StorePlayerData(const std::shared_ptr<EconomyPlayerData>&, bool)
{
    // TODO(feature): nothing is kept on the device yet.
    return false;
}

EconomyGameConfigData DefaultLocalStorage::GetGameConfig()
{
    // Read anew each time: the stored config counts only while its signature holds.
    EconomyGameConfigData stored =
        Parser::ParseGameConfig(FileUtil::GetInstance().ReadOne(FileUtil::DatabaseType::GameConfigData));
    if (Parser::CheckGameConfigDataSignature(stored))
        return stored;
    EconomyLog::i(LOG_TAG, "Reverting back to original game config");
    const JsonMap packaged = FileUtil::GetInstance().ReadResource(EconomyConstants::gameConfigDataFilePath);
    EconomyLog::i(LOG_TAG, "Reverted back to original game config");
    return Parser::ParseGameConfig(packaged);
}

bool DefaultLocalStorage::SetGameConfig(const EconomyGameConfigData& gameConfigData)
{
    FileUtil::GetInstance().WriteOne(FileUtil::DatabaseType::GameConfigData, gameConfigData.ToDictionary());
    return true;
}

Text DefaultLocalStorage::GetEconomySDKVersion()
{
    // Only a version that was found is kept, so that a missing one is looked for again.
    if (!economySDKVersion)
        economySDKVersion =
            Parser::ParseBuildVersion(FileUtil::GetInstance().ReadResource(EconomyConstants::gameVersionDataFilePath));
    return economySDKVersion;
}

TrackingEventList DefaultLocalStorage::GetAllEvents()
{
    // TODO(feature): nothing is kept on the device yet.
    return {};
}

void DefaultLocalStorage::DeleteAllEvents()
{
    // TODO(feature): nothing is kept on the device yet.
}

TrackingEventList DefaultLocalStorage::GetEventsByNumber(int32_t)
{
    // TODO(feature): nothing is kept on the device yet.
    return {};
}

void DefaultLocalStorage::DeleteEventsFromQueue(const TrackingEventList&)
{
    // TODO(feature): nothing is kept on the device yet.
}

void DefaultLocalStorage::UpdateEventInQueue(const std::shared_ptr<TrackingEvent>&)
{
    // TODO(feature): nothing is kept on the device yet.
}

void DefaultLocalStorage::AddEventToQueue(const std::shared_ptr<TrackingEvent>&)
{
    // TODO(feature): nothing is kept on the device yet.
}

bool DefaultLocalStorage::IsTransactionIdDistinct(const std::string&)
{
    // TODO(feature): nothing is kept on the device yet.
    return false;
}

bool DefaultLocalStorage::InsertDistinctTransactionId(const std::string&)
{
    // TODO(feature): nothing is kept on the device yet.
    return false;
}

void DefaultLocalStorage::LoadOfflineCatalog()
{
    // TODO(feature): nothing is kept on the device yet.
}

bool DefaultLocalStorage::UpdateCatalog(const std::shared_ptr<Catalog>&, bool, platform::DateTime)
{
    // TODO(feature): nothing is kept on the device yet.
    return false;
}

bool DefaultLocalStorage::UpdateGoods(const GoodList&, bool, platform::DateTime)
{
    // TODO(feature): nothing is kept on the device yet.
    return false;
}
} // namespace economy
