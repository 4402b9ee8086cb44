#pragma once

#include "sdk/json/JsonValue.h"
#include "sdk/net/WebMethod.h"
#include "sdk/tasks/Task.h"
#include "sdk/util/Result.h"

#include <memory>
#include <optional>

namespace sdk {
class IDeviceInfoDetector;
class WebResult;
class IServiceClient;
class IWebClient;
struct ServicesSettings;
enum class Platform;
} // namespace sdk

namespace iap {

class PurchasableItem;
class Transaction;
struct InAppPurchaseSettings;

/// An answer of the payments back end, which its readers interpret. A successful one may still have no object.
class InAppPurchaseServiceResult : public sdk::Result<> {
public:
    explicit InAppPurchaseServiceResult(std::optional<sdk::JsonObject> response = {})
        : Response(std::move(response))
    {
    }
    explicit InAppPurchaseServiceResult(sdk::ErrorInfoPtr errorInfo)
        : Result(std::move(errorInfo))
    {
    }

    std::optional<sdk::JsonObject> Response;
};

/// The payments back end as the library uses it.
class InAppPurchaseServiceBase {
public:
    virtual ~InAppPurchaseServiceBase() = default;

    /// The risk screen before a purchase; no item screens the player alone.
    virtual sdk::Task<InAppPurchaseServiceResult> Screen(const std::shared_ptr<const PurchasableItem>& item) = 0;
    virtual sdk::Task<InAppPurchaseServiceResult> FetchProducts(const platform::List<std::string>& productIds) = 0;
    virtual sdk::Task<InAppPurchaseServiceResult> Validate(const std::shared_ptr<const Transaction>& transaction) = 0;
    virtual sdk::Task<> Failed(const std::shared_ptr<const Transaction>& transaction) = 0;
    virtual sdk::Task<InAppPurchaseServiceResult> FetchTransactionHistory(int page, int perPage) = 0;
    virtual std::string ServiceName() const = 0;
};

/// Screens, validates and reports purchases with the payments back end. Made with std::make_shared.
class InAppPurchaseService : public InAppPurchaseServiceBase,
                             public std::enable_shared_from_this<InAppPurchaseService> {
public:
    static constexpr const char* RiskClient = "qdk";
    static constexpr int RiskTimeout = 3;
    static constexpr const char* ProductsResource = "/v3/products";
    static constexpr const char* TransactionsResource = "/v3/transactions";
    static constexpr const char* FailedTransactionResource = "/v3/failed_transactions";

    /// The risk screen's address and the key that signs its messages are deployment settings.
    InAppPurchaseService(std::shared_ptr<sdk::IWebClient> webClient, std::shared_ptr<sdk::IServiceClient> serviceClient,
        std::shared_ptr<const sdk::ServicesSettings> servicesSettings,
        std::shared_ptr<const InAppPurchaseSettings> inAppPurchaseSettings,
        std::shared_ptr<sdk::IDeviceInfoDetector> deviceInfoDetector, std::string riskServiceUrl, std::string riskKey);

    sdk::Task<InAppPurchaseServiceResult> Screen(const std::shared_ptr<const PurchasableItem>& item) override;
    sdk::Task<InAppPurchaseServiceResult> FetchProducts(const platform::List<std::string>& productIds) override;
    sdk::Task<InAppPurchaseServiceResult> Validate(const std::shared_ptr<const Transaction>& transaction) override;
    sdk::Task<> Failed(const std::shared_ptr<const Transaction>& transaction) override;
    sdk::Task<InAppPurchaseServiceResult> FetchTransactionHistory(int page, int perPage) override;
    std::string ServiceName() const override;

    /// The message and signature of a risk screen, as the address carries them.
    struct RiskQuery {
        std::string msg;
        std::string sig;
    };
    static RiskQuery signRiskMessage(const sdk::JsonObject& message, const std::string& riskKey);
    /// The risk service's name for the store, or none where it has none.
    static std::optional<int> providerId(sdk::Platform platform);

    /// The device as the back end is told of it, worked out once.
    const sdk::StringMap& DeviceDict();

private:
    sdk::StringMap GetDevice() const;
    sdk::Task<InAppPurchaseServiceResult> ForwardServiceClientResult(
        const std::string& resource, sdk::WebMethod method, const sdk::JsonObject& parameters);
    static InAppPurchaseServiceResult ForwardWebResult(const sdk::WebResult& result);

    std::shared_ptr<sdk::IWebClient> webClient;
    std::shared_ptr<sdk::IServiceClient> serviceClient;
    std::shared_ptr<const sdk::ServicesSettings> servicesSettings;
    std::shared_ptr<const InAppPurchaseSettings> inAppPurchaseSettings;
    std::shared_ptr<sdk::IDeviceInfoDetector> deviceInfoDetector;
    std::string RiskServiceURL;
    std::string RiskKey;
    std::optional<sdk::StringMap> deviceDict;
};

} // namespace iap
