#include "economy/core/EconomyManager.h"

#include "economy/core/EconomyConfiguration.h"
#include "economy/core/EconomyListener.h"
#include "economy/core/EconomyLog.h"
#include "economy/model/Currency.h"
#include "economy/model/EconomyPlayer.h"
#include "economy/remote/RemoteService.h"
#include "economy/storage/LocalStorage.h"
#include "economy/tasks/PeriodicSync.h"
#include "economy/transactions/EconomyTransaction.h"
#include "economy/transactions/EconomyTransactionManager.h"
#include "platform/engine/Time.h"

namespace economy {

namespace {

EconomyTransactionManager& manager()
{
    return EconomyTransactionManager::GetInstance();
}

int32_t track()
{
    return LocalStorageFactory::GetInstance().GetTrack();
}

} // namespace

platform::DateTime EconomyManager::GetServerTime() const
{
    // The offset is the device's clock minus the service's.
    return platform::Time::utcNow() - LocalStorageFactory::GetInstance().GetServerTimeOffset();
}

int32_t EconomyManager::nextCheckpoint()
{
    auto player = EconomyConfiguration::GetInstance().EconomyPlayer();
    return player ? player->IncrementCurrentCheckpoint() : -1;
}

void EconomyManager::SetBalancesAndInventory(const platform::OrderedMap<std::string, int64_t>& balances,
    const std::optional<platform::OrderedMap<std::string, int64_t>>& consumableInventory,
    const std::optional<platform::OrderedMap<std::string, int64_t>>& durableInventory, bool migration)
{
    CheckStartupHasFinished();
    const int32_t checkpoint = nextCheckpoint();
    const auto transaction =
        manager().BeginTransaction(std::string(migration ? "__migration" : "__sync"), checkpoint, track(), true);
    // A set transaction carries absolute values, so every known currency gets one, and a refused value (a negative
    // amount, a duration for a good that does not last) throws before anything is committed.
    for (const std::shared_ptr<Currency>& currency : GetCurrencies()) {
        const std::string code = currency->Code().value_or("");
        transaction->GrantVirtualCurrency(code, balances.valueOr(code, 0));
    }
    if (consumableInventory) {
        for (const auto& [code, quantity] : *consumableInventory)
            transaction->GrantGood(code, quantity);
    }
    if (durableInventory) {
        for (const auto& [code, duration] : *durableInventory)
            transaction->GrantGoodForDuration(code, duration);
    }
    transaction->CommitTransaction(true);
}

std::string EconomyManager::PurchaseVirtual(
    const std::shared_ptr<Item>& item, const std::string& currencyCode, int32_t quantity)
{
    CheckStartupHasFinished();
    return manager().PurchaseVirtual(item, currencyCode, quantity, nextCheckpoint(), track());
}

std::string EconomyManager::RewardVirtual(const std::shared_ptr<Item>& item, int32_t quantity)
{
    CheckStartupHasFinished();
    return manager().RewardVirtual(item, quantity, nextCheckpoint(), track());
}

std::string EconomyManager::SpendVirtual(const std::shared_ptr<Item>& item, int32_t quantity)
{
    CheckStartupHasFinished();
    return manager().SpendVirtual(item, quantity, nextCheckpoint(), track());
}

std::string EconomyManager::ExchangeVirtual(const std::shared_ptr<Item>& item, int32_t quantity)
{
    CheckStartupHasFinished();
    return manager().ExchangeVirtual(item, quantity, nextCheckpoint(), track());
}

std::string EconomyManager::PurchaseVirtualGift(const std::shared_ptr<Item>& item, const std::string& currencyCode,
    int32_t quantity, Snid snid, const std::string& qid)
{
    CheckStartupHasFinished();
    return manager().PurchaseVirtualGift(item, currencyCode, quantity, nextCheckpoint(), track(), snid, qid);
}

bool EconomyManager::CheckBalance(const std::shared_ptr<Item>& item, const std::string& currencyCode, int32_t quantity)
{
    CheckStartupHasFinished();
    return manager().CheckBalance(item, currencyCode, quantity);
}

bool EconomyManager::CheckBalance(const std::shared_ptr<Item>& item, int32_t quantity)
{
    CheckStartupHasFinished();
    return manager().CheckBalance(item, std::nullopt, quantity);
}

std::shared_ptr<EconomyTransaction> EconomyManager::BeginTransaction(const std::string& reason)
{
    CheckStartupHasFinished();
    return manager().BeginTransaction(reason, nextCheckpoint(), track(), false);
}

std::string EconomyManager::BeginVirtualTransaction(const std::string& reason)
{
    return BeginTransaction(reason)->TransactionIdentifier();
}

bool EconomyManager::BeginVirtualTransaction(const std::string& transactionId, const std::string& reason)
{
    CheckStartupHasFinished();
    return manager().BeginTransaction(transactionId, reason, nextCheckpoint(), track(), false);
}

std::shared_ptr<EconomyTransaction> EconomyManager::BeginTransferTransaction(
    const std::string& reason, Snid receiverSnid, const std::string& receiverQid)
{
    CheckStartupHasFinished();
    return manager().BeginTransferTransaction(reason, nextCheckpoint(), track(), receiverSnid, receiverQid);
}

std::string EconomyManager::BeginTransferVirtualTransaction(
    const std::string& reason, Snid receiverSnid, const std::string& receiverQid)
{
    return BeginTransferTransaction(reason, receiverSnid, receiverQid)->TransactionIdentifier();
}

std::shared_ptr<EconomyTransaction> EconomyManager::ongoingTransaction(const std::string& transactionId)
{
    return manager().ongoingTransaction(transactionId);
}

void EconomyManager::CommitIncurredTransactions()
{
    auto player = EconomyConfiguration::GetInstance().EconomyPlayer();
    manager().CommitIncurredTransactions(player ? player->CurrentCheckpoint() : -1, true);
}

namespace {

const char* const NO_CHECKPOINTS = "Multi-device offline synchronization not enabled, need to startup with checkpoint";

} // namespace

void EconomyManager::DiscardLocalTransactions(int32_t checkpoint, std::shared_ptr<StartupListener> listener)
{
    auto player = EconomyConfiguration::GetInstance().EconomyPlayer();
    if (!player || player->CurrentCheckpoint() < 0) {
        EconomyLog::w(LOG_TAG, NO_CHECKPOINTS);
        return;
    }
    if (checkpoint < 0)
        return;
    CheckStartupHasFinished();
    const Snid snid = player->GetSnid();
    const Text qid = player->Qid();
    const Text snuid = player->Snuid();
    const Text playerId = player->PlayerId();
    const Text token = player->Token();
    // The sync keeps seconds; the start-up takes milliseconds.
    const int64_t playerSyncInterval =
        periodicSync ? periodicSync->interval() * 1000 : DefaultRuntimeValues::PERIODIC_PLAYER_SYNC_INTERVAL;
    const int64_t fullSyncInterval =
        periodicSync ? periodicSync->fullSyncInterval() * 1000 : DefaultRuntimeValues::PERIODIC_FULL_SYNC_INTERVAL;
    ClearAllData();
    player->SetSnid(snid);
    player->SetQid(qid);
    player->SetSnuid(snuid);
    player->SetPlayerId(playerId);
    player->SetToken(token);
    player->SetLastSyncedCheckpoint(checkpoint);
    RunStartup(playerSyncInterval, fullSyncInterval, std::move(listener));
}

/// The answer to a revert on the service: the incurred records move to the service's new track.
class EconomyManager::RevertTransactionsRemoteRequestListener : public RemoteRequestListener {
public:
    RevertTransactionsRemoteRequestListener(std::shared_ptr<GenericRequestListener> listener, int32_t checkpoint);
    void OnSuccess(JsonMap data) override;
    void OnError(int32_t errorCode, std::optional<std::string> errorMessage, JsonMap data) override;

private:
    std::shared_ptr<GenericRequestListener> listener;
    /// The player's checkpoint when the revert was asked.
    int32_t checkpoint;
};

void EconomyManager::DiscardServerTransactionsAndCommitIncurred(std::shared_ptr<GenericRequestListener> listener)
{
    auto player = EconomyConfiguration::GetInstance().EconomyPlayer();
    if (!player || player->CurrentCheckpoint() < 0) {
        EconomyLog::w(LOG_TAG, NO_CHECKPOINTS);
        return;
    }
    CheckStartupHasFinished();
    JsonMap parameters =
        newJsonMap({{"track", int64_t{track()}}, {"checkpoint", int64_t{player->LastSyncedCheckpoint()}}});
    const int32_t checkpoint = player->CurrentCheckpoint();
    RemoteServiceFactory::GetInstance().RevertTransactions(
        parameters, std::make_shared<RevertTransactionsRemoteRequestListener>(std::move(listener), checkpoint));
}

EconomyManager::RevertTransactionsRemoteRequestListener::RevertTransactionsRemoteRequestListener(
    std::shared_ptr<GenericRequestListener> listener, int32_t checkpoint)
    : listener(std::move(listener))
    , checkpoint(checkpoint)
{
}

void EconomyManager::RevertTransactionsRemoteRequestListener::OnSuccess(JsonMap data)
{
    JsonMap revertedPlayer = DictionaryUtils::GetDictionary(data, "player");
    if (!revertedPlayer) {
        if (listener)
            listener->OnError(EconomyErrorCode::ParseError, "No player data in response");
        return;
    }
    const int32_t newTrack = DictionaryUtils::GetInt(revertedPlayer, "track");
    LocalStorage& storage = LocalStorageFactory::GetInstance();
    storage.SetTrack(newTrack);
    storage.UpdateIncurredTransactionsTrack(newTrack, checkpoint);
    manager().UpdateIncurredTransactionsTrack(newTrack, checkpoint);
    if (listener)
        listener->OnSuccess();
}

void EconomyManager::RevertTransactionsRemoteRequestListener::OnError(
    int32_t, std::optional<std::string> errorMessage, JsonMap data)
{
    const std::string message = errorMessage.value_or("");
    const std::string code = DictionaryUtils::OptString(data, "code", std::string()).value_or("");
    if (code == "INVALID_TRACK_CHECKPOINT") {
        EconomyManager::GetInstance().ClearAllData();
        if (listener)
            listener->OnError(EconomyErrorCode::InvalidRevertCheckpointError, message);
    } else if (listener) {
        listener->OnError(EconomyErrorCode::ServerCommunicationError, message);
    }
}

} // namespace economy
