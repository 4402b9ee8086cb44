/*
 * Declares a store whose requests leave through one native object and whose answers return later
 * through the callback overrides. The two optional completion sources hold the requests that await
 * an answer. Purchases keep no such state here: a PurchaseCallbackResponse is built afresh from
 * each reply and matched through the shared PurchaseRequests. The constants are the codes found in
 * those replies; they belong to four separate fields, so equal numbers in different groups mean
 * different things.
 */
#pragma once

#include "sdk/iap/StoreBase.h"
#include "sdk/tasks/Task.h"

#include <optional>

namespace platform {
class NativeObject;
}

namespace sdk {
class ITrackService;
namespace remotelog {
class ILogService;
}
} // namespace sdk

namespace iap {

class InAppPurchaser;
class PurchasableItem;
class PurchaseRequests;
class TransactionFactory;
class TransactionQueueBase;
struct InAppPurchaseSettings;

/// The bridge to the billing plug-in of the device's main store. Its replies are the plug-in's JSON messages.
class GooglePlayStore : public StoreBase {
public:
    // Android's activity results, compared with ResultCode: success is -1 and cancelled is 0, the
    // reverse of what a zero-means-OK reading would suggest.
    static constexpr int ResultOk = -1;
    static constexpr int ResultCancelled = 0;
    // Stands for a reply without a response code. It has the same value as ResultOk, but is
    // compared with ResponseCode only.
    static constexpr int BillingResponseResultUnknown = -1;
    static constexpr int BillingResponseResultOk = 0;
    static constexpr int BillingResponseResultUserCanceled = 1;
    // From here upwards the response codes are errors, and OnPurchaseCallback relies on that with
    // a >= comparison.
    static constexpr int BillingResponseResultServiceUnavailable = 2;
    static constexpr int BillingResponseResultBillingUnavailable = 3;
    static constexpr int BillingResponseResultItemUnavailable = 4;
    static constexpr int BillingResponseResultDeveloperError = 5;
    static constexpr int BillingResponseResultError = 6;
    static constexpr int BillingResponseResultItemAlreadyOwned = 7;
    static constexpr int BillingResponseResultItemNotOwned = 8;
    static constexpr int PurchaseStatePurchased = 0;
    // Also assumed for a purchase record that does not give its state, so that such a record is
    // not taken for a purchase.
    static constexpr int PurchaseStateCanceled = 1;
    static constexpr int PurchaseStateRefunded = 2;
    // The plug-in's own errors start far above the billing codes, which lets GetErrorCodeMessage
    // tell both kinds apart in one switch.
    static constexpr int UnexpectedException = 10000;
    static constexpr int RemoteException = 10001;
    static constexpr int JsonException = 10002;
    static constexpr int BillingNotSupported = 10003;
    static constexpr int InvalidSignature = 10004;
    /// Prices come in millionths of the currency.
    static constexpr int64_t MicroUnits = 1'000'000;

    /// One purchase reply of the plug-in, matched to its pending request.
    struct PurchaseCallbackResponse {
        // Unreadable input gives a response with Status false rather than an exception of its own;
        // the request and item are still looked up.
        static PurchaseCallbackResponse Parse(const std::string& response, const InAppPurchaser& inAppPurchaser,
            const PurchaseRequests& purchaseRequests);

        bool IsPurchaseSuccess() const;
        bool IsPurchaseCancelled() const;
        bool IsPurchaseAlreadyOwned() const;
        bool IsPurchaseFailed() const;
        /// The purchase time to the second, as "yyyy-MM-dd'T'HH:mm:ss'Z'".
        std::string ISO8601_PurchaseTime() const;

        bool Status = false;
        // 0 equals ResultCancelled, so a reply without a result code reads as cancelled at this
        // level, and the response code settles the outcome.
        int ResultCode = 0;
        std::string ProductId;
        int ResponseCode = BillingResponseResultUnknown;
        std::string OrderId;
        std::string PackageName;
        int64_t PurchaseTime = 0;
        // A reply without a purchase record leaves it at 0; a record without one reads as cancelled.
        int PurchaseState = PurchaseStatePurchased;
        std::string PurchaseToken;
        std::string DeveloperPayload;
        std::string PurchaseData;
        std::string Signature;
        // Null when neither the matched request nor the catalog knows the product;
        // IsPurchaseFailed tests for this.
        std::shared_ptr<iap::PurchasableItem> PurchasableItem;
        std::shared_ptr<iap::PurchaseRequest> PurchaseRequest;
        int ErrorCode = 0;
        std::string ErrorMessage;
    };

    GooglePlayStore(std::weak_ptr<InAppPurchaser> inAppPurchaser, const InAppPurchaseSettings& settings,
        std::shared_ptr<TransactionQueueBase> transactionQueue, std::shared_ptr<TransactionFactory> transactionFactory,
        std::shared_ptr<PurchaseRequests> purchaseRequests, std::shared_ptr<sdk::remotelog::ILogService> logService,
        std::shared_ptr<sdk::ITrackService> trackService);

    sdk::Task<sdk::Result<>> Initialize() override;
    bool PostInitialize() override;
    void Dispose() override;
    sdk::Task<FetchStoreProductsResult> FetchProducts(std::vector<std::string> productIds) override;
    void Purchase(std::shared_ptr<PurchaseRequest> purchaseRequest) override;
    void RestorePurchases() override;
    void FinishPurchase(std::shared_ptr<Transaction> transaction) override;
    void OnResume() override {}

    void OnInitializationCallback(const std::string& response) override;
    void OnGetProductsCallback(const std::string& response) override;
    void OnPurchaseCallback(const std::string& response) override;
    void OnRestorePurchaseCallback(const std::string& response) override {}

    static std::string GetErrorCodeMessage(int errorCode, const std::string& errorMessage);

private:
    sdk::Task<std::optional<std::string>> NativeFetchProducts(const std::vector<std::string>& productIds);
    FetchStoreProductsResult ConvertProducts(const std::optional<std::string>& response) const;

    // Weak, so that the store does not keep its purchaser alive.
    std::weak_ptr<InAppPurchaser> inAppPurchaser;
    std::shared_ptr<TransactionQueueBase> transactionQueue;
    // Set only while a start is under way; its presence is what makes a second Initialize join the
    // first.
    std::optional<sdk::TaskCompletionSource<sdk::Result<>>> initializationCompletionSource;
    // Unlike the one above, it stays set after completion, so its task has to be asked whether a
    // fetch is still pending.
    std::optional<sdk::TaskCompletionSource<std::optional<std::string>>> nativeFetchProductsCompletionSource;
    std::shared_ptr<TransactionFactory> transactionFactory;
    std::shared_ptr<PurchaseRequests> purchaseRequests;
    std::shared_ptr<sdk::remotelog::ILogService> logService;
    std::shared_ptr<sdk::ITrackService> trackService;
    // May be null, so each use checks it first.
    std::shared_ptr<platform::NativeObject> billingService;
    bool isInitSuccess = false;
    std::string initResponse;
};

} // namespace iap
