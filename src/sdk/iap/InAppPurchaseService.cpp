#include "sdk/iap/InAppPurchaseService.h"

#include "platform/base/Encoding.h"
#include "platform/base/Hashes.h"
#include "platform/base/Strings.h"
#include "sdk/iap/InAppPurchaseSettings.h"
#include "sdk/iap/PurchasableItem.h"
#include "sdk/iap/Transaction.h"
#include "sdk/json/Json.h"
#include "sdk/logging/Logger.h"
#include "sdk/net/IWebClient.h"
#include "sdk/net/IWebRequest.h"
#include "sdk/services/DeviceInfo.h"
#include "sdk/services/IDeviceInfoDetector.h"
#include "sdk/services/IServiceClient.h"
#include "sdk/services/ServicesSettings.h"

namespace iap {

using Log = sdk::Log<InAppPurchaseService>;
using sdk::DeviceInfo;

namespace {

sdk::Task<InAppPurchaseServiceResult> refuse(std::string message)
{
    return sdk::Tasks::FromResult(InAppPurchaseServiceResult(std::make_shared<sdk::ErrorInfo<>>(nullptr, message)));
}

/// Base64 that an address carries as it is.
std::string urlSafe(std::string_view bytes)
{
    return platform::toBase64Url(bytes);
}

} // namespace

InAppPurchaseService::InAppPurchaseService(std::shared_ptr<sdk::IWebClient> webClient,
    std::shared_ptr<sdk::IServiceClient> serviceClient, std::shared_ptr<const sdk::ServicesSettings> servicesSettings,
    std::shared_ptr<const InAppPurchaseSettings> inAppPurchaseSettings,
    std::shared_ptr<sdk::IDeviceInfoDetector> deviceInfoDetector, std::string riskServiceUrl, std::string riskKey)
    : webClient(std::move(webClient))
    , serviceClient(std::move(serviceClient))
    , servicesSettings(std::move(servicesSettings))
    , inAppPurchaseSettings(std::move(inAppPurchaseSettings))
    , deviceInfoDetector(std::move(deviceInfoDetector))
    , RiskServiceURL(std::move(riskServiceUrl))
    , RiskKey(std::move(riskKey))
{
}

std::string InAppPurchaseService::ServiceName() const
{
    switch (inAppPurchaseSettings->Environment) {
    case Environment::Development:
        return "iap-dev/" + inAppPurchaseSettings->DeveloperNamespace;
    case Environment::Staging:
        return "iap-staging";
    case Environment::Smoke:
        return "iap-smoke";
    case Environment::Production:
        break;
    }
    return "iap";
}

const sdk::StringMap& InAppPurchaseService::DeviceDict()
{
    // Later changes of the device are not seen: the back end knows it by what it was first told.
    if (!deviceDict)
        deviceDict = GetDevice();
    return *deviceDict;
}

sdk::StringMap InAppPurchaseService::GetDevice() const
{
    return {
        {"device_id", DeviceInfo::DeviceUniqueIdentifier()},
        {"os", inAppPurchaseSettings->GetOS()},
        {"os_version", DeviceInfo::OperatingSystem()},
        {"form_factor", platform::enumName(DeviceInfo::FormFactor())},
        {"manufacturer", platform::toLower(DeviceInfo::Manufacturer())},
        {"model", DeviceInfo::DeviceModel()},
        {"game_version", inAppPurchaseSettings->GameVersion},
        {"sdk_version", std::string(packageInfo.PackageVersion)},
        {"store", inAppPurchaseSettings->ActiveStoreName()},
    };
}

std::optional<int> InAppPurchaseService::providerId(sdk::Platform platform)
{
    switch (platform) {
    case sdk::Platform::Amazon:
        return 102;
    case sdk::Platform::Android:
        return 27;
    case sdk::Platform::iOS:
        return 402;
    default:
        return std::nullopt;
    }
}

InAppPurchaseService::RiskQuery InAppPurchaseService::signRiskMessage(
    const sdk::JsonObject& message, const std::string& riskKey)
{
    const std::string msg = urlSafe(sdk::Json::Serialize(message));
    return {msg, urlSafe(platform::hmacBytes(platform::HashKind::Sha1, riskKey, msg))};
}

sdk::Task<InAppPurchaseServiceResult> InAppPurchaseService::Screen(const std::shared_ptr<const PurchasableItem>& item)
{
    if (!serviceClient->HasUserAuth())
        return refuse("No session is available to screen the user for risk.");
    const sdk::SessionPtr session = serviceClient->Session();
    if (!session || !session->HasPlayerId)
        return refuse("User does not have a player ID to screen them for risk.");

    sdk::JsonObject message{
        {"sn_id", static_cast<int>(session->Snid)},
        {"uid", session->PlayerId.ToString()},
        {"game_id", servicesSettings->QorvexAppId},
    };
    if (item)
        message.set("amount_usd", item->PriceAmount);
    if (const std::optional<int> provider = providerId(DeviceInfo::Platform()))
        message.set("provider_id", *provider);

    const RiskQuery query = signRiskMessage(message, RiskKey);
    const std::string address = RiskServiceURL + "?msg=" + query.msg + "&sig=" + query.sig + "&client=" + RiskClient;
    Log::Info("Calling risk {0}", address);
    const auto webRequest = webClient->CreateRequest(sdk::WebMethod::Get, address, std::nullopt);
    webRequest->SetTimeout(RiskTimeout);
    return webRequest->Send().CallbackOrForwardErrors(
        [](const sdk::WebResult& result) { return ForwardWebResult(result); });
}

InAppPurchaseServiceResult InAppPurchaseService::ForwardWebResult(const sdk::WebResult& result)
{
    if (!result.IsSuccessful()) {
        Log::Error("Encountered a ServiceClient error: {0}", result.ErrorInfo());
        return InAppPurchaseServiceResult(result.ErrorInfo());
    }
    // An answer that is no object still counts as an answer.
    const std::string text = result.Response ? result.Response->Text() : "";
    return InAppPurchaseServiceResult(sdk::Json::tryDeserializeObject(text));
}

sdk::Task<InAppPurchaseServiceResult> InAppPurchaseService::ForwardServiceClientResult(
    const std::string& resource, sdk::WebMethod method, const sdk::JsonObject& parameters)
{
    return serviceClient->RequestJson(ServiceName() + resource, method, parameters)
        .CallbackOrForwardErrors([](const sdk::JsonReply& reply) {
            if (!reply.IsSuccessful()) {
                Log::Error("Encountered a ServiceClient error: {0}", reply.ErrorInfo());
                return InAppPurchaseServiceResult(reply.ErrorInfo());
            }
            return InAppPurchaseServiceResult(reply.ResponseValue);
        });
}

sdk::Task<InAppPurchaseServiceResult> InAppPurchaseService::FetchProducts(const platform::List<std::string>& productIds)
{
    const auto self = shared_from_this();
    const sdk::JsonObject parameters{
        {"product_ids", productIds},
        {"locale", inAppPurchaseSettings->Locale},
        {"currency", inAppPurchaseSettings->Currency},
        {"device", DeviceDict()},
    };
    return serviceClient->WaitForReady().CallbackOrForwardErrors([self, parameters] {
        return self->ForwardServiceClientResult(ProductsResource, sdk::WebMethod::Get, parameters);
    });
}

sdk::Task<InAppPurchaseServiceResult> InAppPurchaseService::Validate(
    const std::shared_ptr<const Transaction>& transaction)
{
    if (!serviceClient->HasUserAuth())
        return refuse("No session is available to validate the transaction.");
    sdk::JsonObject body{{"request_id", transaction->RequestId}, {"product_id", transaction->ProductId}};
    if (const PurchasableItemPtr& item = transaction->PurchasableItem) {
        body.set("game_sku_id", item->GameSkuId);
        body.set("localized_amount", item->PriceAmount);
        body.set("localized_currency", item->Currency);
    }
    body.set("transaction_identifier", transaction->TransactionId);
    body.set("receipt_data", transaction->ReceiptData);
    body.set("transaction_date", transaction->Date);
    body.set("device", DeviceDict());
    body.set("metadata", transaction->Metadata);
    body.set("client_id", static_cast<int>(deviceInfoDetector->ClientId()));
    if (const auto* google = dynamic_cast<const GooglePlayTransaction*>(transaction.get())) {
        body.set("receipt_signature", google->Signature);
    } else if (const auto* amazon = dynamic_cast<const AmazonTransaction*>(transaction.get())) {
        body.set("receipt_user_id", amazon->UserId);
        body.set("sandbox", amazon->Sandbox);
    }
    return ForwardServiceClientResult(TransactionsResource, sdk::WebMethod::Post, body);
}

sdk::Task<> InAppPurchaseService::Failed(const std::shared_ptr<const Transaction>& transaction)
{
    if (!serviceClient->HasUserAuth())
        return refuse("No session is available to fail the transaction.");
    sdk::JsonObject body{{"product_id", transaction->ProductId}};
    if (transaction->PurchasableItem)
        body.set("game_sku_id", transaction->PurchasableItem->GameSkuId);
    body.set("transaction_identifier", transaction->TransactionId);
    body.set("receipt_data", transaction->ReceiptData);
    body.set("transaction_date", transaction->Date);
    body.set("device", DeviceDict());
    body.set("error_code", transaction->Error ? platform::enumName(*transaction->Error) : "");
    body.set("error_message", transaction->ErrorMessage);
    if (const auto* google = dynamic_cast<const GooglePlayTransaction*>(transaction.get()))
        body.set("receipt_signature", google->Signature);
    return ForwardServiceClientResult(FailedTransactionResource, sdk::WebMethod::Post, body);
}

sdk::Task<InAppPurchaseServiceResult> InAppPurchaseService::FetchTransactionHistory(int page, int perPage)
{
    if (!serviceClient->HasUserAuth())
        return refuse("No session is available with a user to get transaction history for.");
    const sdk::SessionPtr session = serviceClient->Session();
    if (!session || !session->HasPlayerId)
        return refuse("User does not have a player ID to get transaction history for.");
    if (page < 1) {
        Log::Warn("Page cannot be less than 1 - changed value to 1.");
        page = 1;
    }
    if (perPage < 0 || perPage > 100) {
        Log::Warn("PerPage cannot be less than 0 or greater than 100 - changed value to 100");
        perPage = 100;
    }
    return ForwardServiceClientResult(
        TransactionsResource, sdk::WebMethod::Get, {{"page", page}, {"per_page", perPage}});
}

} // namespace iap
