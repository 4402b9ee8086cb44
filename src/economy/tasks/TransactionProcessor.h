#pragma once

#include "economy/store/PurchaseListeners.h"
#include "platform/base/List.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <memory>
#include <string>

namespace economy {

class RealMoneyPurchase;

/// Waits for a purchase that the store completed but the economy service has not granted yet: it polls the service's
/// purchase history until the purchase shows up there, then offers it to the host.
class TransactionProcessor : public platform::Component {
public:
    static constexpr const char* LOG_TAG = "TRANSACTION_PROCESSOR";
    /// Polls before the processor gives up; each takes five seconds.
    static constexpr int32_t MAX_POLLS = 12;

    /// Keeps the history it receives for the processor's polls.
    class RealMoneyPurchaseHistoryListenerImpl : public RealMoneyPurchaseHistoryListener {
    public:
        explicit RealMoneyPurchaseHistoryListenerImpl(platform::Ref<TransactionProcessor> processor);
        void OnSuccess(const platform::List<std::shared_ptr<RealMoneyPurchase>>& purchases) override;
        void OnError(EconomyErrorCode errorCode, const std::string& errorMessage) override;

    private:
        platform::Ref<TransactionProcessor> processor;
    };

    /// Starts a poll of its own for that transaction; several may run side by side.
    void Process(std::shared_ptr<RealMoneyPurchase> purchase, const std::string& transactionId);
    platform::Routine ProcessRoutine(std::shared_ptr<RealMoneyPurchase> purchase, std::string transactionId);

private:
    /// The last history that any poll received; it outlives the polls.
    platform::List<std::shared_ptr<RealMoneyPurchase>> completedPurchases;
};

} // namespace economy
