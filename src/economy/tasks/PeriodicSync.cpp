#include "economy/tasks/PeriodicSync.h"

#include "economy/core/DefaultRuntimeValues.h"
#include "economy/core/EconomyConfiguration.h"
#include "economy/core/EconomyListener.h"
#include "economy/core/EconomyLog.h"
#include "economy/core/EconomyManager.h"
#include "economy/transactions/EconomyTransactionManager.h"
#include "platform/base/EnumNames.h"
#include "platform/engine/Time.h"
#include "platform/templates/Description.h"

#include <stdexcept>

namespace economy {

REGISTER_COMPONENT(PeriodicSync, PeriodicTask);

namespace {

constexpr int64_t minimumPlayerSyncInterval = 600000;
constexpr int64_t minimumFullSyncInterval = 1800000;
constexpr const char* syncFailedMessage = "Could not sync data at this time.";

platform::DateTime localNow()
{
    return platform::Time::utcNow().toLocalTime();
}

void reportSyncFailed()
{
    if (auto listener = EconomyManager::GetInstance().PrimaryListener())
        listener->OnSyncFailed(EconomyErrorCode::ServerCommunicationError, syncFailedMessage);
}

} // namespace

PeriodicSync::FetchStartupDataGenericRequestListener::FetchStartupDataGenericRequestListener(
    platform::Ref<PeriodicSync> task, platform::DateTime currentTime)
    : task(std::move(task))
    , currentTime(currentTime)
{
}

void PeriodicSync::FetchStartupDataGenericRequestListener::OnSuccess()
{
    EconomyLog::i(LOG_TAG, "Re-sync of startup data complete");
    EconomyTransactionManager::GetInstance().UnpauseSendingTransactions();
    if (task)
        task->lastFullSync = currentTime;
    if (auto listener = EconomyManager::GetInstance().PrimaryListener())
        listener->OnSync(true);
}

void PeriodicSync::FetchStartupDataGenericRequestListener::OnError(EconomyErrorCode code, const std::string& message)
{
    EconomyLog::e(
        LOG_TAG, "Failed to re-sync startup data - failed with error: " + platform::enumName(code) + " - " + message);
    EconomyTransactionManager::GetInstance().UnpauseSendingTransactions();
    reportSyncFailed();
}

void PeriodicSync::FetchPlayerDetailsGenericRequestListener::OnSuccess()
{
    EconomyLog::i(LOG_TAG, "Re-sync of inventory & balances complete");
    EconomyTransactionManager::GetInstance().UnpauseSendingTransactions();
    if (auto listener = EconomyManager::GetInstance().PrimaryListener())
        listener->OnSync(false);
}

void PeriodicSync::FetchPlayerDetailsGenericRequestListener::OnError(EconomyErrorCode code, const std::string& message)
{
    EconomyLog::e(LOG_TAG,
        "Failed to re-sync inventory & balances - failed with error: " + platform::enumName(code) + " - " + message);
    EconomyTransactionManager::GetInstance().UnpauseSendingTransactions();
    reportSyncFailed();
}

PeriodicSync::PeriodicSync()
    : PeriodicTask("economy::PeriodicSync", DefaultRuntimeValues::PERIODIC_PLAYER_SYNC_INTERVAL)
    , lastFullSync(localNow())
    , fullSyncSeconds(ToSeconds(DefaultRuntimeValues::PERIODIC_FULL_SYNC_INTERVAL))
{
}

void PeriodicSync::ResetInterval(int64_t)
{
    throw std::logic_error("use ResetInterval(long playerSyncInterval, long fullSyncInterval)");
}

void PeriodicSync::ResetInterval(int64_t playerSyncInterval, int64_t fullSyncInterval)
{
    if (!EconomyConfiguration::GetInstance().IsDeveloperMode()) {
        if (playerSyncInterval < 0) {
            EconomyLog::w(LOG_TAG, "Player Data Sync Is Disabled");
            EconomyLog::w(LOG_TAG, "Full Sync Is Disabled.");
            playerSyncInterval = -1;
            fullSyncInterval = -1;
        } else {
            if (playerSyncInterval < minimumPlayerSyncInterval) {
                EconomyLog::w(
                    LOG_TAG, "Player Data Sync Interval can't be less than 10 minutes. Adjusting to 10 minutes.");
                playerSyncInterval = minimumPlayerSyncInterval;
            }
            if (fullSyncInterval < minimumFullSyncInterval) {
                EconomyLog::w(LOG_TAG, "Full Sync Interval can't be less than 30 minutes. Adjusting to 30 minutes.");
                fullSyncInterval = minimumFullSyncInterval;
            }
        }
    }
    setInterval(ToSeconds(playerSyncInterval));
    fullSyncSeconds = ToSeconds(fullSyncInterval);
    if (isRunning()) {
        StopTask();
        StartTask(0);
    }
}

void PeriodicSync::TaskToRun()
{
    EconomyLog::i(LOG_TAG, "Periodic Sync Task Starting....");
    EconomyTransactionManager& transactions = EconomyTransactionManager::GetInstance();
    if (transactions.IsSendingTransactionsToServer()) {
        EconomyLog::d(LOG_TAG, "Waiting for transactions to send to server - can't sync at this time.");
        return;
    }
    const platform::DateTime now = localNow();
    const double sinceFullSync = (now - lastFullSync).totalSeconds();
    if (sinceFullSync >= static_cast<double>(fullSyncSeconds)) {
        EconomyLog::i(LOG_TAG, "Sync full data");
        transactions.PauseSendingTransactions();
        EconomyManager::GetInstance().FetchStartupData(
            std::make_shared<FetchStartupDataGenericRequestListener>(platform::Ref<PeriodicSync>(this), now));
    } else {
        EconomyLog::i(LOG_TAG, "Sync player data");
        transactions.PauseSendingTransactions();
        EconomyManager::GetInstance().FetchPlayerDetails(std::make_shared<FetchPlayerDetailsGenericRequestListener>());
    }
}

} // namespace economy
