#pragma once

#include "sdk/util/ExceptionPtr.h"

#include <deque>
#include <memory>
#include <mutex>

namespace sdk {
class ITrackService;
namespace remotelog {
class ILogService;
}
} // namespace sdk

namespace iap {

class Transaction;
struct InAppPurchaseSettings;

/// Where transactions wait whose receipt could not be validated yet.
class TransactionQueueBase {
public:
    virtual ~TransactionQueueBase() = default;

    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual void Enqueue(const std::shared_ptr<Transaction>& transaction) = 0;
    virtual void Process() = 0;
};

/// Saves the waiting transactions again on a fixed timer, until each is settled or has used up its retries. What
/// has been paid for is credited only once its save goes through, so nothing is dropped before the limit. Made with
/// std::make_shared.
class TransactionQueue : public TransactionQueueBase, public std::enable_shared_from_this<TransactionQueue> {
public:
    TransactionQueue(std::shared_ptr<const InAppPurchaseSettings> settings,
        std::shared_ptr<sdk::remotelog::ILogService> logService, std::shared_ptr<sdk::ITrackService> trackService);

    void Start() override;
    void Stop() override;
    void Enqueue(const std::shared_ptr<Transaction>& transaction) override;
    void Process() override;

    /// How many wait, for the developer panel and tests.
    int count() const;

private:
    void processAfter(int seconds);
    void retryPass();
    void saveFaulted(const std::shared_ptr<Transaction>& transaction, const sdk::ExceptionPtr& failure);

    mutable std::mutex lock;
    std::deque<std::shared_ptr<Transaction>> queue;
    std::shared_ptr<const InAppPurchaseSettings> settings;
    std::shared_ptr<sdk::remotelog::ILogService> logService;
    std::shared_ptr<sdk::ITrackService> trackService;
    bool isRunning = false;
};

} // namespace iap
