#include "platform/base/DataNode.h"
#include "platform/base/Format.h"
#include "platform/base/Hashes.h"
#include "platform/base/Log.h"
#include "platform/device/Device.h"
#include "platform/device/NativeObject.h"
#include "platform/device/StoreBilling.h"

namespace platform {

namespace {

/// The billing plug-in of the store that some devices' maker runs in place of the main one. It sells from the same
/// listing, in that store's reply format, and names the user and the receipt of each purchase.
class SecondStorePlugin : public NativeObject {
public:
    explicit SecondStorePlugin(const List<std::string>& arguments)
        : callbackObject(arguments.count() > 0 ? arguments[0] : "")
    {
    }

    std::string call(const std::string& method, const List<std::string>& arguments) override
    {
        StoreBilling& store = StoreBilling::current();
        const std::string argument = arguments.count() > 0 ? arguments[0] : "";
        store.calls.push_back(argument.empty() ? method : method + " " + argument);
        if (method == "bindService") {
            if (store.connection == ServiceOutcome::Succeed)
                send("OnIAPInitializationCallback", DataNode::object({{"sandbox_mode", store.isSandbox}}));
            return store.connection == ServiceOutcome::Fail ? "false" : "true";
        }
        if (method == "getItemSkus")
            describeProducts(argument);
        else if (method == "purchase")
            purchase(DataNode::parse(argument)["product_id"].asString());
        else if (method == "consume")
            store.consume(DataNode::parse(argument)["receipt_id"].asString());
        else if (method == "getPurchases")
            reportOwned();
        else
            logError(formatText("The second store's billing plug-in has no method {0}", method));
        return {};
    }

private:
    void describeProducts(const std::string& idsText) const
    {
        DataNode products = DataNode::array();
        const DataNode ids = DataNode::parse(idsText);
        for (const DataNode& id : ids.items()) {
            if (const StoreListing* listing = StoreBilling::current().listing(id.asString())) {
                products.push(DataNode::object({{"title", listing->title}, {"description", listing->description},
                    {"price", listing->displayPrice()}, {"product_id", listing->productId}}));
            }
        }
        send("OnIAPGetProductsCallback", DataNode::object({{"status", true}, {"products", products}}));
    }

    void purchase(const std::string& productId) const
    {
        const std::string object = callbackObject;
        StoreBilling::current().buy(productId, [object, productId](ServiceOutcome outcome, StorePurchase bought) {
            const DataNode reply = outcome == ServiceOutcome::Succeed
                ? purchasedReply(bought)
                : DataNode::object({{"status", false}, {"product_id", productId}});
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
        return DataNode::object({{"status", true}, {"product_id", purchase.productId},
            {"user_id", "local-" + sha256Hex("store user " + Device::uniqueId()).substr(0, 16)},
            {"receipt_id", purchase.orderId}, {"purchase_date", std::to_string(purchase.timeMillis)}});
    }

    void send(const std::string& method, const DataNode& reply) const
    {
        DeviceBridge::sendMessage(callbackObject, method, reply.toText());
    }

    std::string callbackObject;
};

} // namespace

REGISTER_NATIVE_CLASS("com.qorvex.payments.AmazonBillingService", SecondStorePlugin);

} // namespace platform
