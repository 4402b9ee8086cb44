#include "sdk/iap/TransactionQueue.h"

#include "sdk/iap/InAppPurchaseSettings.h"
#include "sdk/iap/RemoteLog.h"
#include "sdk/iap/Transaction.h"
#include "sdk/logging/Logger.h"
#include "sdk/tasks/Delay.h"
#include "sdk/tasks/TaskExceptions.h"
#include "sdk/tracking/Taxonomy.h"

#include <algorithm>

namespace iap {

using Log = sdk::Log<TransactionQueue>;

TransactionQueue::TransactionQueue(std::shared_ptr<const InAppPurchaseSettings> settings,
    std::shared_ptr<sdk::remotelog::ILogService> logService, std::shared_ptr<sdk::ITrackService> trackService)
    : settings(std::move(settings))
    , logService(std::move(logService))
    , trackService(std::move(trackService))
{
}

void TransactionQueue::Start()
{
    Log::Info("Started TransactionQueue");
    if (isRunning)
        return;
    isRunning = true;
    processAfter(settings->TransactionRetryInitialDelay);
}

void TransactionQueue::Stop()
{
    if (!isRunning) {
        Log::Warn("Could not stop TransactionQueue. It was not started.");
        sendRemoteLog(logService, "warn",
            {{"code", "stop_transaction_queue_failed"}, {"message", "transaction_queue_was_not_started"}});
        return;
    }
    Log::Info("Stopped TransactionQueue");
    isRunning = false;
}

void TransactionQueue::Enqueue(const std::shared_ptr<Transaction>& transaction)
{
    const std::lock_guard held(lock);
    if (std::any_of(queue.begin(), queue.end(), [&](const auto& queued) { return queued->Equals(*transaction); })) {
        Log::Warn("TransactionQueue already contains TransactionId={0}", transaction->TransactionId);
        sendRemoteLog(logService, "warn",
            {{"code", "transaction_queue_enqueue_failed"}, {"message", "transaction_is_already_in_queue"}});
        return;
    }
    queue.push_back(transaction);
    Log::Info("Enqueue transaction to retry later. RequestId={0} TransactionId={1} RetryCount={2}",
        transaction->RequestId, transaction->TransactionId, transaction->RetryCount);
}

int TransactionQueue::count() const
{
    const std::lock_guard held(lock);
    return static_cast<int>(queue.size());
}

void TransactionQueue::Process()
{
    if (!isRunning)
        return;
    retryPass();
    processAfter(settings->TransactionRetryInterval);
}

void TransactionQueue::processAfter(int seconds)
{
    const std::weak_ptr<TransactionQueue> weak = weak_from_this();
    sdk::Tasks::Delay(seconds * 1000).Callback([weak] {
        if (const auto alive = weak.lock())
            alive->Process();
    });
}

void TransactionQueue::retryPass()
{
    std::deque<std::shared_ptr<Transaction>> waiting;
    {
        const std::lock_guard held(lock);
        waiting.swap(queue);
    }
    const std::weak_ptr<TransactionQueue> weak = weak_from_this();
    for (const std::shared_ptr<Transaction>& transaction : waiting) {
        Log::Info("Attemping to reprocess Tranactions. Count={0}", count());
        ++transaction->RetryCount;
        transaction->Save().Callback([weak, transaction](const sdk::Task<>& saved) {
            const auto alive = weak.lock();
            if (alive && saved.IsFaulted())
                alive->saveFaulted(transaction, sdk::firstInnerError(saved));
        });
    }
}

void TransactionQueue::saveFaulted(const std::shared_ptr<Transaction>& transaction, const sdk::ExceptionPtr& failure)
{
    countPurchaseStep(trackService, {"save_transaction", "failed", transaction->ProductId, failure.Message()});
    Log::Warn(failure, "Error saving transaction");
    sendRemoteLog(logService, "warn",
        {{"code", "saving_transaction_failure"}, {"exception_type", failure.fullTypeName()},
            {"message", failure.Message()}, {"stacktrace", failure.StackTrace()},
            {"transaction_id", transaction->TransactionId}, {"product_id", transaction->ProductId}});
    if (transaction->RetryCount < settings->TransactionMaxRetries) {
        Enqueue(transaction);
        return;
    }
    countPurchaseStep(trackService, {"save_transaction", "max_retries_exceeded", transaction->ProductId});
    Log::Warn("Transaction exceeded maxmium retries={0}. Removed from the queue", transaction->RetryCount);
    sendRemoteLog(logService, "warn",
        {{"code", "saving_transaction_permanent_failure"}, {"message", "maximum_retries_exceeded"}});
}

} // namespace iap
