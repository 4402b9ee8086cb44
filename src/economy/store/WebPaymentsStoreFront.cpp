#include "economy/store/WebPaymentsStoreFront.h"

#include "economy/core/EconomyConfiguration.h"
#include "economy/core/EconomyLog.h"
#include "economy/model/AccountAdjustmentRecord.h"
#include "economy/model/EconomyPlayer.h"
#include "economy/model/Item.h"
#include "economy/store/CheckoutRequest.h"
#include "platform/base/Strings.h"
#include "platform/templates/Description.h"

namespace economy {

namespace {

void log(const char* line)
{
    EconomyLog::d(WebPaymentsStoreFront::WEB_PAYMENTS_LOG_TAG, line);
}

} // namespace

WebPaymentsStoreFront& WebPaymentsStoreFront::GetInstance()
{
    static WebPaymentsStoreFront instance;
    return instance;
}

void WebPaymentsStoreFront::Initialize()
{
    log("Finished initializing store front.");
}

void WebPaymentsStoreFront::Startup()
{
    log("Startup not supported");
    log("Finished startup for store front.");
}

void WebPaymentsStoreFront::OnDispose()
{
    log("Destroy not supported");
    log("Finished destroy for store front.");
}

void WebPaymentsStoreFront::Purchase(const std::shared_ptr<Item>&, const JsonMap&, const Text&)
{
    log("Purchase not supported");
}

void WebPaymentsStoreFront::ClosePurchase(const std::shared_ptr<RealMoneyPurchase>&)
{
    log("Nothing to do when closing purchase for store front.");
}

void WebPaymentsStoreFront::UpdateItemPrices(const platform::List<std::string>&)
{
    log("Nothing to do when updating item prices for store front.");
}

void WebPaymentsStoreFront::RestoreNonConsumablePurchases()
{
    log("Nothing to do when restoring non-consumable purchases for store front.");
}

void WebPaymentsStoreFront::CreatePurchase(const std::shared_ptr<RealMoneyPurchase>&, const Text&)
{
    log("Nothing to do when creating purchase for store front.");
}

void WebPaymentsStoreFront::EnableLogging()
{
    log("Nothing to do when enabling logging for store front.");
}

CheckoutRequest WebPaymentsStoreFront::BuildCheckoutRequest(const Item& item, const JsonMap& additionalProperties)
{
    const EconomyConfiguration& configuration = EconomyConfiguration::GetInstance();
    const auto& player = configuration.EconomyPlayer();
    CheckoutRequest request;
    request.GameId = configuration.GameId();
    request.GameSkuId = configuration.GameSkuId();
    request.Snid = player ? player->GetSnid() : Snid::None;
    request.ClientId = configuration.ClientId();
    request.AppId = configuration.FacebookAppId();
    if (request.Snid == Snid::QorvexLive)
        request.AppId = std::to_string(configuration.GameId());
    request.ItemCode = item.Code;
    request.ProcessorSku = item.Sku;
    request.Locale = configuration.DeviceLocale();
    request.Quantity = item.Adjustments.size() == 1 ? item.Adjustments[0]->Amount() : 1;
    request.Snuid = player ? player->Snuid() : std::nullopt;
    request.Qid = player ? player->Qid() : std::nullopt;
    request.Reference = DictionaryUtils::OptString(additionalProperties, AdditionalProperties::REFERENCE, std::nullopt);
    request.BeforeCallback =
        DictionaryUtils::OptString(additionalProperties, AdditionalProperties::BEFORE_CALLBACK, std::nullopt);
    request.AfterCallback =
        DictionaryUtils::OptString(additionalProperties, AdditionalProperties::AFTER_CALLBACK, std::nullopt);
    return request;
}

void WebPaymentsStoreFront::PerformCheckout(const std::shared_ptr<Item>& item, const JsonMap& additionalProperties)
{
    if (!item)
        throw std::invalid_argument("item cannot be null");
    PaymentCheckoutPerformer& performer = PaymentCheckoutPerformer::GetInstance();
    performer.Prepare(BuildCheckoutRequest(*item, additionalProperties));
    performer.Checkout();
    log("Finished purchase.");
}

WebSdkLoader& WebSdkLoader::GetInstance()
{
    static WebSdkLoader instance;
    return instance;
}

std::string WebSdkLoader::GetUrl() const
{
    const EconomyConfiguration& configuration = EconomyConfiguration::GetInstance();
    const std::string host = configuration.TestEnvironment() != TestEnvironment::None
        ? platform::replaceAll(STAGING_PAYMENT_HOST_TEMPLATE, "{GAME_ID}", std::to_string(configuration.GameId()))
        : PRODUCTION_PAYMENTS_HOST;
    return host + SDK_PATH;
}

PaymentCheckoutPerformer& PaymentCheckoutPerformer::GetInstance()
{
    static PaymentCheckoutPerformer instance;
    return instance;
}

void PaymentCheckoutPerformer::Prepare(const CheckoutRequest& request)
{
    prepared = std::make_shared<CheckoutRequest>(request);
}

REGISTER_COMPONENT(JavascriptEvaluatorComponent, platform::Component);

void JavascriptEvaluatorComponent::describe(platform::Description<JavascriptEvaluatorComponent>&) {}

void JavascriptEvaluatorComponent::ReceiveValue(Text receivedValue)
{
    if (receivedValue)
        EconomyLog::d("JavascriptEvaluatorComponent", "Received value.. " + *receivedValue);
    if (Callback)
        Callback(receivedValue);
    platform::destroy(sceneObject());
}

} // namespace economy
