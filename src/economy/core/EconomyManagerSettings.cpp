/*
 * Holds the manager's switches, its read access to the player's account, and its reaction to the
 * app going to the background and coming back. Most settings are passed straight to the
 * EconomyConfiguration singleton, and the account is read from LocalStorage, so little state is
 * kept here. The account getters first check needToReSyncPlayerData and throw until a start-up has
 * cleared it. OverrideDefaultRuntimeValues carries a newly received game config into the
 * transaction manager and the running periodic senders.
 */
#include "economy/core/EconomyManager.h"

#include "economy/core/DefaultRuntimeValues.h"
#include "economy/core/EconomyConfiguration.h"
#include "economy/core/EconomyExceptions.h"
#include "economy/core/EconomyLog.h"
#include "economy/model/Counter.h"
#include "economy/remote/RemoteService.h"
#include "economy/storage/LocalStorage.h"
#include "economy/store/StoreFront.h"
#include "economy/tasks/PeriodicEventSender.h"
#include "economy/tasks/PeriodicTasksManager.h"
#include "economy/tasks/PeriodicTransactionSender.h"
#include "economy/transactions/EconomyTransactionManager.h"
#include "platform/base/DateTime.h"
#include "platform/base/Format.h"
#include "platform/engine/Time.h"

namespace economy {

using namespace platform;

// The two intervals in force begin at the built-in defaults. OverrideDefaultRuntimeValues compares
// a game config with them to decide whether a sender has to be reset, so they must match what the
// senders are really running with.
EconomyManager::EconomyManager()
    : transactionSenderIntervalInForce(DefaultRuntimeValues::PERIODIC_TRANSACTION_SENDER_INTERVAL)
    , eventSenderIntervalInForce(DefaultRuntimeValues::PERIODIC_EVENT_SENDER_INTERVAL)
{
}

void EconomyManager::EnableLogging()
{
    EconomyLog::EnableLogging();
    // The store front is touched only when purchases are processed at all; with the mode None,
    // turning on logging does not reach for the factory.
    if (EconomyConfiguration::GetInstance().PurchaseProcessingMode() != PurchaseProcessingMode::None)
        StoreFrontFactory::GetInstance().EnableLogging();
}

void EconomyManager::DisableLogging()
{
    EconomyLog::DisableLogging();
}

void EconomyManager::SetDeveloperMode(bool developerMode)
{
    EconomyConfiguration::GetInstance().SetDeveloperMode(developerMode);
}

void EconomyManager::SetClientTime(DateTime time)
{
    EconomyConfiguration::GetInstance().SetClientTime(time);
}

void EconomyManager::UseCurrentTime(bool useCurrentTime)
{
    EconomyConfiguration::GetInstance().SetUseCurrentTime(useCurrentTime);
}

// Chooses the service address and, for Development and StagingHttpDirect, plain HTTP as well.
// Staging sets the address alone and leaves the network mode as it stands.
void EconomyManager::SetTestEnvironment(TestEnvironment testEnvironment)
{
    EconomyConfiguration& configuration = EconomyConfiguration::GetInstance();
    configuration.SetTestEnvironment(testEnvironment);
    switch (testEnvironment) {
    case TestEnvironment::Development:
        configuration.SetOverrideApiUrl(developmentRestBase);
        configuration.SetNetworkMode(NetworkMode::Http);
        break;
    case TestEnvironment::StagingHttpDirect:
        configuration.SetOverrideApiUrl(stagingRestBase);
        configuration.SetNetworkMode(NetworkMode::Http);
        break;
    case TestEnvironment::Staging:
        configuration.SetOverrideApiUrl(stagingGatewayBase);
        break;
    default:
        // The other environments keep whatever an earlier choice set.
        break;
    }
    // Runs after the switch for each environment, so that the remote service is initialized with
    // the address and network mode already in the configuration.
    RemoteServiceFactory::GetInstance().Initialize();
}

void EconomyManager::DisableGoodsSystem()
{
    EconomyConfiguration::GetInstance().SetDisableGoods(true);
}

bool EconomyManager::IsGoodsSystemDisabled() const
{
    return EconomyConfiguration::GetInstance().DisableGoods();
}

void EconomyManager::setPushNotificationToken(const std::string& token)
{
    EconomyConfiguration::GetInstance().SetPushNotificationToken(token);
}

// Stricter than HasData: stored data from an earlier run is not enough, the account must also have
// been synced by AccountSynced since it was last marked for a new sync.
bool EconomyManager::HasStarted() const
{
    return !needToReSyncPlayerData && LocalStorageFactory::GetInstance().HasData();
}

bool EconomyManager::HasData() const
{
    return LocalStorageFactory::GetInstance().HasData();
}

// Like the other account getters below, this throws AccountDataNotAvailableException before a
// start-up has succeeded, so that a caller cannot mistake an account that is not loaded yet for an
// empty one. Callers that may run early should ask HasStarted first.
int64_t EconomyManager::GetVirtualBalance(const std::string& currencyCode) const
{
    CheckStartupHasFinished();
    return LocalStorageFactory::GetInstance().GetBalanceAmount(currencyCode);
}

int64_t EconomyManager::GetQuantityInInventory(const std::string& goodCode) const
{
    CheckStartupHasFinished();
    return LocalStorageFactory::GetInstance().GetInventoryQuantity(goodCode);
}

platform::OrderedMap<std::string, int64_t> EconomyManager::GetVirtualBalances() const
{
    CheckStartupHasFinished();
    return LocalStorageFactory::GetInstance().GetBalances();
}

platform::OrderedMap<std::string, int64_t> EconomyManager::GetFullInventory() const
{
    CheckStartupHasFinished();
    return LocalStorageFactory::GetInstance().GetInventory();
}

DateTime EconomyManager::GetInventoryExpiry(const std::string& goodCode) const
{
    CheckStartupHasFinished();
    return LocalStorageFactory::GetInstance().GetInventoryExpiry(goodCode);
}

platform::OrderedMap<std::string, DateTime> EconomyManager::GetInventoryExpiries() const
{
    CheckStartupHasFinished();
    return LocalStorageFactory::GetInstance().GetInventoryExpiries();
}

platform::List<std::shared_ptr<Cohort>> EconomyManager::GetCohorts() const
{
    CheckStartupHasFinished();
    return LocalStorageFactory::GetInstance().GetCohorts();
}

void EconomyManager::CheckStartupHasFinished() const
{
    if (needToReSyncPlayerData)
        throw AccountDataNotAvailableException();
}

// HandleStartupData calls this right after it puts the new game config into the configuration; the
// values are read from there, so the order matters.
void EconomyManager::OverrideDefaultRuntimeValues()
{
    // Each value is pushed when it differs from the one in force, not from the built-in default: a game config that
    // goes back to a default must take effect too.
    const EconomyGameConfigData& gameConfig = EconomyConfiguration::GetInstance().GameConfig();
    EconomyTransactionManager& transactions = EconomyTransactionManager::GetInstance();
    EconomyLog::i(LOG_TAG, "Override Transaction Sender Interval");
    if (gameConfig.VirtualTransactionsMaxBatchSize() != transactions.TransactionMaxBatchSize())
        transactions.OverrideTransactionMaxBatchSize(gameConfig.VirtualTransactionsMaxBatchSize());
    EconomyLog::i(LOG_TAG, "Override Virtual Transactions Max Batch Size");
    if (gameConfig.VirtualTransactionsQueueSendTrigger() != transactions.TransactionQueueSendTrigger())
        transactions.OverrideTransactionQueueSendTrigger(gameConfig.VirtualTransactionsQueueSendTrigger());
    // The intervals wait until the account is synced and the sender exists. The value in force
    // changes only together with the reset, so a skipped change is still seen as a difference at
    // the next call. For example, with 30 in force and 60 in the config, a call without a sender
    // leaves 30, and a later call with one resets it to 60.
    if (HasStarted()) {
        if (gameConfig.TransactionSenderInterval() != transactionSenderIntervalInForce && periodicTransactionSender) {
            transactionSenderIntervalInForce = gameConfig.TransactionSenderInterval();
            periodicTransactionSender->ResetInterval(transactionSenderIntervalInForce);
        }
        if (gameConfig.EventSerderInterval() != eventSenderIntervalInForce && periodicEventSender) {
            eventSenderIntervalInForce = gameConfig.EventSerderInterval();
            periodicEventSender->ResetInterval(eventSenderIntervalInForce);
        }
    }
    EconomyLog::i(LOG_TAG, "Override Event Queue Send Interval");
}

// The tasks are disabled before anything is written, and OnAppForeground enables them again.
void EconomyManager::OnAppBackground()
{
    PeriodicTasksManager::GetInstance().DisableTasks();
    // An app in the background may be ended without another word, and the periodic saves stop with the tasks: what
    // the storage holds back of the transactions and the account, and the counters not yet sent, go to disk now.
    LocalStorage& storage = LocalStorageFactory::GetInstance();
    // Without stored data there is no account to save, so the tasks are stopped and nothing is
    // written.
    if (!storage.HasData())
        return;
    storage.SaveTransactionsToDisk();
    // Counters may still be active or already be in the collection prepared for sending. Either is
    // reason enough to write: the active ones are prepared first, and then the collection is
    // persisted. If both are empty, the disk is left alone.
    if (storage.ActiveCountersExist() || !storage.IsCountersCollectionEmpty()) {
        storage.PrepareCountersForSync();
        storage.PersistCountersCollection();
    }
}

void EconomyManager::OnAppForeground()
{
    PeriodicTasksManager::GetInstance().ReenableTasks();
}

// The time is turned to local before the date is cut from it; the other order could give the wrong
// day. At 23:30 UTC on 1 May, a device two hours ahead counts for 2 May.
void EconomyManager::IncrementCounter(const std::string& counterType, int32_t val)
{
    // Counters count the player's own days, so today is the device's calendar day.
    IncrementCounter(counterType, val, Time::utcNow().toLocalTime().date());
}

// Takes the date as the caller gives it, with no conversion to local time. The counter goes to
// local storage and is not sent from here.
void EconomyManager::IncrementCounter(const std::string& counterType, int32_t val, DateTime date)
{
    const Counter counter(counterType, val, date);
    EconomyLog::i(LOG_TAG,
        formatText(
            "New counter! name = {0} val = {1} date = {2}", counterType, val, date.toString("dddd, MMMM d, yyyy")));
    LocalStorageFactory::GetInstance().AddCounter(counter);
}

} // namespace economy
