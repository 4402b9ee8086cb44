/*
 * Holds the steps that stores share when they handle a reply: sorting a product and saving a
 * transaction. Both are static and get their lists, logs and queue from the calling store, whose
 * failure code marks the remote log entries.
 */
#include "sdk/iap/StoreBase.h"

#include "sdk/iap/InAppPurchaser.h"
#include "sdk/iap/RemoteLog.h"
#include "sdk/iap/StoreProduct.h"
#include "sdk/iap/Transaction.h"
#include "sdk/iap/TransactionQueue.h"
#include "sdk/logging/Logger.h"
#include "sdk/tasks/TaskExceptions.h"

namespace iap {

void StoreBase::sortProduct(std::shared_ptr<const StoreProduct> product,
    platform::List<std::shared_ptr<const StoreProduct>>& valid,
    platform::List<std::shared_ptr<const StoreProduct>>& invalid, sdk::Logger& log,
    const std::shared_ptr<sdk::remotelog::ILogService>& logService, const std::string& failureCode)
{
    if (product->IsValid()) {
        valid.push_back(std::move(product));
        return;
    }
    log.Error("StoreProducts is not valid. ProductId={0}", product->ProductId);
    sendRemoteLog(logService, "error",
        {{"code", failureCode}, {"message", "store_product_not_valid"}, {"product_id", product->ProductId}});
    // Moved only now, because both log calls above still read the product id.
    invalid.push_back(std::move(product));
}

void StoreBase::save(const std::shared_ptr<Transaction>& transaction,
    const std::weak_ptr<InAppPurchaser>& inAppPurchaser, const std::shared_ptr<TransactionQueueBase>& transactionQueue,
    const std::shared_ptr<sdk::remotelog::ILogService>& logService, const std::string& failureCode)
{
    // The copies keep the transaction, queue and log alive until the save ends.
    transaction->Save().Callback([=](const sdk::Task<>& saved) {
        // A receipt that was rejected or could not be judged does not fault the save; Transaction
        // has dealt with it by then, so it is not queued a second time here.
        if (!saved.IsFaulted())
            return;
        const sdk::ExceptionPtr error = sdk::firstInnerError(saved);
        sdk::Log<StoreBase>::Warn("Error saving transaction", error);
        sendRemoteLog(logService, "warn",
            {{"code", failureCode}, {"exception_type", error.fullTypeName()}, {"message", error.Message()},
                {"stacktrace", error.StackTrace()}});
        if (const auto purchaser = inAppPurchaser.lock())
            purchaser->OnPurchaseWarningEvent(transaction, error.Message());
        transactionQueue->Enqueue(transaction);
    });
}

} // namespace iap
