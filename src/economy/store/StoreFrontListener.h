#pragma once

#include "economy/core/DictionaryUtils.h"
#include "economy/core/EconomyErrorCode.h"
#include "platform/scene/Component.h"

#include <string>

namespace economy {

/// Takes the billing plug-ins' reports, which come as messages to the object "StoreFrontListener" with one JSON text
/// each, and turns them into the queued request's bookkeeping, tracking, the store front's calls and the game's
/// callbacks. It keeps nothing between messages.
class StoreFrontListener : public platform::Component {
public:
    static constexpr const char* LOG_TAG = "STORE_FRONT_LISTENER";
    /// The scene object that the plug-ins send their reports to.
    static constexpr const char* OBJECT_NAME = "StoreFrontListener";

    static constexpr const char* PARSE_ERROR = "ParseError";
    static constexpr const char* DEVELOPER_ERROR = "DeveloperError";
    static constexpr const char* UNKNOWN_ERROR = "UnknownError";
    static constexpr const char* SERVER_COMMUNICATION_ERROR = "ServerCommunicationError";
    static constexpr const char* INVALID_SKU = "InvalidSku";
    static constexpr const char* FAILED_TO_RESTORE = "FailedToRestore";
    static constexpr const char* BILLING_NOT_SUPPORTED = "BillingNotSupported";
    static constexpr const char* CLIENT_INVALID = "ClientInvalid";
    static constexpr const char* PAYMENT_INVALID = "PaymentInvalid";
    static constexpr const char* PAYMENT_NOT_ALLOWED = "PaymentNotAllowed";
    static constexpr const char* STORE_PRODUCT_NOT_AVAILABLE = "StoreProductNotAvailable";
    static constexpr const char* CANNOT_MAKE_PAYMENTS = "CannotMakePayments";

    static void describe(platform::Description<StoreFrontListener>& type);

    void OnPurchaseInitiated(std::string jsonData);
    void OnPurchaseCancelled(std::string jsonData);
    void OnPurchasePendingApproval(std::string jsonData);
    void OnPurchaseError(std::string jsonData);
    void OnPurchaseSuccess(std::string jsonData);
    void OnPurchaseRestoreInitiated(std::string jsonData);
    void OnPurchaseRestoreCompleted(std::string jsonData);
    void OnPurchaseRestoreError(std::string jsonData);
    void OnItemInfoFetchCompleted(std::string jsonData);

    /// Null for no text; otherwise the text read as a JSON object.
    static JsonMap ToDictionary(const Text& jsonData);
    /// The error that a plug-in's error text stands for, in any letter case; unknown texts are `UnknownError`.
    static EconomyErrorCode GetErrorCode(const Text& s);
};

/// The network's number, as the services send it.
struct SnIdExtension {
    static int32_t ToValue(Snid snid) { return static_cast<int32_t>(snid); }
};

} // namespace economy
