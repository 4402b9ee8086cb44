#include "platform/base/DataNode.h"
#include "platform/base/DateTime.h"
#include "platform/base/Encoding.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/SecureRandom.h"
#include "platform/device/NativeObject.h"
#include "platform/device/StoreBilling.h"

namespace platform {

namespace {

/// The economy library's billing plug-ins for the two phone stores. They sell from the device's store and report
/// each step of a purchase, a restore and a price fetch as messages, one JSON object each, to the object that
/// `initialize` names, under the store-front type it names.
class EconomyStorePlugin : public NativeObject {
public:
    static constexpr const char* libVersion = "1.0";
    /// The second store's account of the device's player.
    static constexpr const char* storeUser = "LOCAL.store-user";

    explicit EconomyStorePlugin(bool signsReceipts)
        : signsReceipts(signsReceipts)
    {
    }

    std::string call(const std::string& method, const List<std::string>& arguments) override
    {
        StoreBilling& store = StoreBilling::current();
        const auto argument = [&arguments](
                                  int index) { return arguments.count() > index ? arguments[index] : std::string(); };
        store.calls.push_back(arguments.count() > 0 ? method + " " + argument(0) : method);
        if (method == "initialize") {
            listenerObject = argument(0);
            storeFrontType = argument(1);
        } else if (method == "startup") {
            // What was paid for and not yet closed is reported again, so that a purchase cut short goes on.
            reportOwned();
        } else if (method == "destroy") {
            listenerObject.clear();
        } else if (method == "purchase" || method == "purchaseSubscription") {
            purchase(argument(0), argument(1), argument(2), argument(4));
        } else if (method == "closePurchase") {
            if (!store.consume(argument(1)))
                store.consume(argument(0));
        } else if (method == "fetchItemInfo") {
            describeProducts(argument(0));
        } else if (method == "restorePurchases") {
            send("OnPurchaseRestoreInitiated", DataNode::object({{"storeFrontType", storeFrontType}}));
            reportOwned();
            send("OnPurchaseRestoreCompleted", DataNode::object({{"storeFrontType", storeFrontType}}));
        } else if (method != "enableLogging") {
            logError(formatText("The economy billing plug-in has no method {0}", method));
        }
        return {};
    }

private:
    void purchase(const std::string& sku, const std::string& variantCode, const std::string& properties,
        const std::string& trackingId)
    {
        StoreBilling& store = StoreBilling::current();
        const std::string requestId = newGuid();
        DataNode initiated = DataNode::object({{"storeFrontType", storeFrontType}, {"itemSku", sku},
            {"requestId", requestId}, {"tracking_id", trackingId}, {"additionalProperties", properties}});
        if (!variantCode.empty())
            initiated["variantCode"] = variantCode;
        send("OnPurchaseInitiated", initiated);

        const std::string object = listenerObject;
        const std::string type = storeFrontType;
        const bool signs = signsReceipts;
        if (store.owns(sku)) {
            // The store keeps one unclosed purchase of a product: that one is reported again instead, once the store's
            // server has signed it. Until then it is no proof of payment, and the player is told the store could not
            // take this one; it is reported at the next start, once signed.
            store.whenSigned([object, type, signs, sku, requestId] {
                if (object.empty())
                    return;
                for (const StorePurchase& owned : StoreBilling::current().ownedPurchases()) {
                    if (owned.productId != sku)
                        continue;
                    if (owned.signature.empty())
                        break;
                    DeviceBridge::sendMessage(
                        object, "OnPurchaseSuccess", paidReport(type, signs, owned, requestId).toText());
                    return;
                }
                DeviceBridge::sendMessage(object, "OnPurchaseError", paymentRefused(sku, requestId).toText());
            });
            return;
        }
        // The plug-in may be gone when the store answers, so the answer carries what it needs.
        store.buy(sku, [object, type, signs, sku, requestId](ServiceOutcome outcome, StorePurchase bought) {
            if (object.empty())
                return;
            if (outcome == ServiceOutcome::Succeed) {
                DeviceBridge::sendMessage(
                    object, "OnPurchaseSuccess", paidReport(type, signs, bought, requestId).toText());
            } else if (outcome == ServiceOutcome::Cancel) {
                DeviceBridge::sendMessage(object, "OnPurchaseCancelled",
                    DataNode::object({{"itemSku", sku}, {"requestId", requestId}}).toText());
            } else {
                DeviceBridge::sendMessage(object, "OnPurchaseError", paymentRefused(sku, requestId).toText());
            }
        });
    }

    static DataNode paymentRefused(const std::string& sku, const std::string& requestId)
    {
        return DataNode::object({{"itemSku", sku}, {"requestId", requestId}, {"errorCode", "PaymentInvalid"},
            {"errorMessage", "The store could not take the payment."}});
    }

    /// A paid purchase in the message's form: the main store hands on its signed purchase record, the second names its
    /// user and the purchase's token.
    static DataNode paidReport(
        const std::string& type, bool signs, const StorePurchase& purchase, const std::string& requestId)
    {
        DataNode report =
            DataNode::object({{"storeFrontType", type}, {"itemSku", purchase.productId}, {"requestId", requestId}});
        if (!signs) {
            report["purchaseToken"] = purchase.token;
            report["userId"] = storeUser;
            return report;
        }
        report["transactionId"] = purchase.orderId;
        report["date"] = DateTime::fromUnixSeconds(static_cast<double>(purchase.timeMillis / 1000))
                             .toString("yyyy-MM-dd'T'HH:mm:ss'Z'");
        report["signedData"] = purchase.record;
        report["signature"] = purchase.signature;
        report["notificationId"] = purchase.token;
        return report;
    }

    void reportOwned() const
    {
        const std::string object = listenerObject;
        const std::string type = storeFrontType;
        const bool signs = signsReceipts;
        StoreBilling::current().whenSigned([object, type, signs] {
            for (const StorePurchase& owned : StoreBilling::current().ownedPurchases()) {
                if (!object.empty() && !owned.signature.empty())
                    DeviceBridge::sendMessage(
                        object, "OnPurchaseSuccess", paidReport(type, signs, owned, newGuid()).toText());
            }
        });
    }

    void describeProducts(const std::string& skus) const
    {
        DataNode products = DataNode::object();
        for (const std::string& sku : split(skus, ',')) {
            if (const StoreListing* listing = StoreBilling::current().listing(sku)) {
                products[sku] =
                    DataNode::object({{"localizedName", listing->title}, {"localizedDescription", listing->description},
                                         {"localizedPrice", listing->displayPrice()}})
                        .toText();
            }
        }
        send("OnItemInfoFetchCompleted",
            DataNode::object({{"storeFrontType", storeFrontType}, {"storeFrontLibVersion", libVersion},
                {"itemSkus", products.toText()}}));
    }

    void send(const std::string& method, const DataNode& message) const
    {
        if (!listenerObject.empty())
            DeviceBridge::sendMessage(listenerObject, method, message.toText());
    }

    static List<std::string> split(const std::string& text, char separator)
    {
        List<std::string> parts;
        size_t start = 0;
        while (start <= text.size()) {
            const size_t end = std::min(text.find(separator, start), text.size());
            if (end > start)
                parts.push_back(text.substr(start, end - start));
            start = end + 1;
        }
        return parts;
    }

    bool signsReceipts;
    std::string listenerObject;
    std::string storeFrontType;
};

class EconomyMainStorePlugin : public EconomyStorePlugin {
public:
    explicit EconomyMainStorePlugin(const List<std::string>&)
        : EconomyStorePlugin(true)
    {
    }
};

class EconomySecondStorePlugin : public EconomyStorePlugin {
public:
    explicit EconomySecondStorePlugin(const List<std::string>&)
        : EconomyStorePlugin(false)
    {
    }
};

} // namespace

REGISTER_NATIVE_CLASS("com.qorvex.economy.QorvexEconomyGoogleImpl", EconomyMainStorePlugin);
REGISTER_NATIVE_CLASS("com.qorvex.economy.QorvexEconomyAmazonImpl", EconomySecondStorePlugin);

} // namespace platform
