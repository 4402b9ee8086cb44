#pragma once

#include "economy/core/EconomyListener.h"
#include "economy/remote/RemoteService.h"
#include "economy/store/StoreFront.h"
#include "platform/base/OrderedMap.h"

#include <memory>
#include <string>

namespace economy {

class TransactionRecord;

/// What every store front does once the platform has taken the money: it keeps the purchase's record, sends the
/// purchase to the economy service, checks the signed answer and applies it, hands the purchase to the game, and tells
/// the service when the game is done with it. A purchase is sent once at a time, and a record that has moved on is
/// not sent again.
class AbstractStoreFront : public StoreFront {
public:
    static constexpr const char* LOG_TAG = "AbstractStoreFront";

    /// The answer to one create request, for the purchase it sent.
    class AbstractStoreCreateRemoteRequestListener : public RemoteRequestListener {
    public:
        AbstractStoreCreateRemoteRequestListener(
            std::shared_ptr<RealMoneyPurchase> purchase, Text requestId, AbstractStoreFront* store, Text trackingId);
        void OnSuccess(JsonMap responseData) override;
        void OnError(int32_t errorCode, std::optional<std::string> errorMessage, JsonMap responseData) override;

    private:
        std::shared_ptr<RealMoneyPurchase> purchase;
        Text requestId;
        AbstractStoreFront* store;
        Text trackingId;
    };

    /// The answer to one finish request.
    class AbstractStoreFinishRemoteRequestListener : public RemoteRequestListener {
    public:
        explicit AbstractStoreFinishRemoteRequestListener(std::shared_ptr<RealMoneyPurchase> purchase);
        void OnSuccess(JsonMap responseData) override;
        void OnError(int32_t errorCode, std::optional<std::string> errorMessage, JsonMap responseData) override;

    private:
        std::shared_ptr<RealMoneyPurchase> purchase;
    };

    /// The answer to one request that reports a failed payment.
    class AbstractStoreFailRemoteRequestListener : public RemoteRequestListener {
    public:
        explicit AbstractStoreFailRemoteRequestListener(std::shared_ptr<RealMoneyPurchase> purchase);
        void OnSuccess(JsonMap responseData) override;
        void OnError(int32_t errorCode, std::optional<std::string> errorMessage, JsonMap responseData) override;

    private:
        std::shared_ptr<RealMoneyPurchase> purchase;
    };

    bool CanMakePayments() override { return true; }
    void CreatePurchase(const std::shared_ptr<RealMoneyPurchase>& purchase, const Text& requestId) override;
    void CreateFailedPurchase(const std::string& transactionIdentifier, const Text& itemSku, const Text& variantCode,
        const std::string& errorMessage) override;
    void FinishPurchase(const std::shared_ptr<RealMoneyPurchase>& purchase) override;
    void ReconcilePurchase(const std::shared_ptr<RealMoneyPurchase>& purchase) override;
    void RecordFailedPurchase(const std::shared_ptr<RealMoneyPurchase>& purchase) override;
    AdditionalDetails GetAdditionalPurchaseDetails(const Text& requestId) override;

    /// The body of the create, finish and fail requests; empty for no purchase.
    static JsonMap GetTransactionData(const std::shared_ptr<RealMoneyPurchase>& purchase);

    /// Whether a create of that purchase is on its way.
    bool IsInProgress(const std::string& transactionIdentifier) const
    {
        return inProgressPurchases.contains(transactionIdentifier);
    }
    /// Lets go of the creates on their way, whose answers a stopped engine never hears, as a new process starts with
    /// none: the purchases are created again from their records.
    void ForgetPurchasesInProgress() { inProgressPurchases.clear(); }

protected:
    /// The purchases whose create is running, by transaction identifier.
    platform::OrderedMap<std::string, std::shared_ptr<RealMoneyPurchase>> inProgressPurchases;

private:
    /// Carries on with a create once the purchase is marked in progress; the caller releases the mark.
    void createMarkedPurchase(const std::shared_ptr<RealMoneyPurchase>& purchase, const Text& requestId);
    void release(const std::shared_ptr<RealMoneyPurchase>& purchase);
};

} // namespace economy
