#pragma once

#include "economy/store/AbstractStoreFront.h"
#include "platform/base/Delegate.h"
#include "platform/scene/Component.h"

#include <string>

namespace economy {

struct CheckoutRequest;

/// The store front of a build hosted by a web page, where the page's payment script takes the money and the platform
/// grants the purchase itself: the store operations only log, and a checkout is handed to the page.
class WebPaymentsStoreFront : public AbstractStoreFront {
public:
    static constexpr const char* WEB_PAYMENTS_LOG_TAG = "WEB_PAYMENTS";

    /// The keys of a checkout's additional properties.
    struct AdditionalProperties {
        static constexpr const char* QUANTITY = "quantity";
        static constexpr const char* REFERENCE = "reference";
        static constexpr const char* BEFORE_CALLBACK = "beforeCallback";
        static constexpr const char* AFTER_CALLBACK = "afterCallback";
    };

    static WebPaymentsStoreFront& GetInstance();

    void Initialize() override;
    void Startup() override;
    void OnDispose() override;
    void Purchase(
        const std::shared_ptr<Item>& item, const JsonMap& additionalProperties, const Text& trackingId) override;
    void ClosePurchase(const std::shared_ptr<RealMoneyPurchase>& purchase) override;
    void UpdateItemPrices(const platform::List<std::string>& itemSkus) override;
    void RestoreNonConsumablePurchases() override;
    /// The platform grants a web purchase itself, so there is nothing to send.
    void CreatePurchase(const std::shared_ptr<RealMoneyPurchase>& purchase, const Text& requestId) override;
    void EnableLogging() override;

    /// Turns the item into a checkout request and has the page perform it.
    void PerformCheckout(const std::shared_ptr<Item>& item, const JsonMap& additionalProperties);
    /// The checkout request that the item and the properties make, for this player and configuration.
    static CheckoutRequest BuildCheckoutRequest(const Item& item, const JsonMap& additionalProperties);

private:
    WebPaymentsStoreFront() = default;
};

/// Where the page loads the payment script from.
class WebSdkLoader {
public:
    static inline std::string PRODUCTION_PAYMENTS_HOST = "https://payments.qorvex.test/qbillr";
    /// "{GAME_ID}" stands for the game's id.
    static inline std::string STAGING_PAYMENT_HOST_TEMPLATE = "https://{GAME_ID}.payments-sandbox.qorvex.test/qbillr";
    static constexpr const char* SDK_PATH = "/javascripts/q_purchase.js";

    static WebSdkLoader& GetInstance();
    /// Asks the page to load the script; an app that no page hosts has none to ask.
    void Load() {}
    std::string GetUrl() const;
};

/// The page's checkout; an app that no page hosts has none, and these do nothing.
class PaymentCheckoutPerformer {
public:
    static PaymentCheckoutPerformer& GetInstance();
    void Prepare(const CheckoutRequest& request);
    void Checkout() { ++checkouts; }
    void Destroy() {}

    /// What the page was last handed, and how many checkouts it was asked for.
    const CheckoutRequest* Prepared() const { return prepared.get(); }
    int Checkouts() const { return checkouts; }

private:
    std::shared_ptr<CheckoutRequest> prepared;
    int checkouts = 0;
};

/// Has the page evaluate script text and send its value to a scene object; no page hosts this app, so nothing comes.
class JavascriptEvaluator {
public:
    static void Evaluate(
        const std::string& objectName, const std::string& evaluableJavascript, platform::Delegate<void(Text)> callback)
    {
    }
};

/// Takes the page's value of one evaluation to its callback, and then removes its object.
class JavascriptEvaluatorComponent : public platform::Component {
public:
    static void describe(platform::Description<JavascriptEvaluatorComponent>& type);

    void ReceiveValue(Text receivedValue);

    platform::Delegate<void(Text)> Callback;
};

} // namespace economy
