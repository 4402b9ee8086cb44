#include "platform/base/DataNode.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/device/NativeObject.h"
#include "platform/device/StoreBilling.h"

namespace platform {

namespace {

/// The billing plug-in of the device's main store. It answers in the store's own reply format, as messages to the
/// scene object named when it was made; the purchase record that it returns is the one that the store's server signed.
class MainStorePlugin : public NativeObject {
public:
    explicit MainStorePlugin(const List<std::string>& arguments)
        : callbackObject(arguments.count() > 0 ? arguments[0] : "")
    {
    }

    std::string call(const std::string& method, const List<std::string>& arguments) override
    {
        StoreBilling& store = StoreBilling::current();
        const std::string argument = arguments.count() > 0 ? arguments[0] : "";
        store.calls.push_back(argument.empty() ? method : method + " " + argument);
        if (method == "bindService")
            return bind() ? "true" : "false";
        if (method == "unbindService")
            return {};
        if (method == "getItemSkus")
            describeProducts(argument);
        else if (method == "purchase")
            purchase(DataNode::parse(argument)["product_id"].asString());
        else if (method == "consume")
            store.consume(DataNode::parse(argument)["token"].asString());
        else if (method == "getPurchases")
            reportOwned();
        else
            logError(formatText("The store's billing plug-in has no method {0}", method));
        return {};
    }

private:
    bool bind() const
    {
        const ServiceOutcome connection = StoreBilling::current().connection;
        if (connection == ServiceOutcome::Fail)
            return false;
        if (connection == ServiceOutcome::Succeed)
            send("OnIAPInitializationCallback", DataNode::object({{"status", StoreBilling::current().isSupported}}));
        return true;
    }

    void describeProducts(const std::string& idsText) const
    {
        DataNode products = DataNode::array();
        const DataNode ids = DataNode::parse(idsText);
        for (const DataNode& id : ids.items()) {
            // The store leaves out what it does not sell.
            if (const StoreListing* listing = StoreBilling::current().listing(id.asString())) {
                products.push(DataNode::object({{"productId", listing->productId}, {"title", listing->title},
                    {"description", listing->description}, {"price_currency_code", listing->currency},
                    {"price", listing->displayPrice()},
                    {"price_amount_micros", std::to_string(listing->priceMicros)}}));
            }
        }
        send("OnIAPGetProductsCallback", DataNode::object({{"status", true}, {"products", products}}));
    }

    void purchase(const std::string& productId) const
    {
        StoreBilling& store = StoreBilling::current();
        if (store.owns(productId)) {
            // The app must consume the earlier purchase first.
            send("OnIAPPurchaseCallback",
                DataNode::object({{"status", false}, {"RESULT_CODE", 0}, {"RESPONSE_CODE", 7}, {"errorCode", 7}}));
            return;
        }
        const std::string object = callbackObject;
        store.buy(productId, [object](ServiceOutcome outcome, StorePurchase bought) {
            DataNode reply;
            if (outcome == ServiceOutcome::Succeed)
                reply = purchasedReply(bought);
            else if (outcome == ServiceOutcome::Cancel)
                reply = DataNode::object({{"status", false}, {"RESULT_CODE", 0}, {"RESPONSE_CODE", 1}});
            else
                reply = DataNode::object({{"status", false}, {"RESULT_CODE", -1}, {"RESPONSE_CODE", 6},
                    {"errorCode", 6}, {"errorMessage", "The store could not take the payment."}});
            DeviceBridge::sendMessage(object, "OnIAPPurchaseCallback", reply.toText());
        });
    }

    void reportOwned() const
    {
        const std::string object = callbackObject;
        StoreBilling::current().whenSigned([object] {
            for (const StorePurchase& owned : StoreBilling::current().ownedPurchases()) {
                if (!owned.signature.empty())
                    DeviceBridge::sendMessage(object, "OnIAPPurchaseCallback", purchasedReply(owned).toText());
            }
        });
    }

    static DataNode purchasedReply(const StorePurchase& purchase)
    {
        return DataNode::object({{"status", true}, {"RESULT_CODE", -1}, {"RESPONSE_CODE", 0},
            {"INAPP_PURCHASE_DATA", purchase.record}, {"INAPP_DATA_SIGNATURE", purchase.signature}});
    }

    void send(const std::string& method, const DataNode& reply) const
    {
        DeviceBridge::sendMessage(callbackObject, method, reply.toText());
    }

    std::string callbackObject;
};

} // namespace

REGISTER_NATIVE_CLASS("com.qorvex.payments.GooglePlayBillingService", MainStorePlugin);

} // namespace platform
