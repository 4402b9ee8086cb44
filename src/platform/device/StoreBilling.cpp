/*
 * Sells products, gets each purchase recorded by the local server and keeps the owned ones in a
 * JSON file. A purchase runs from buy() through the sheet, or a posted preset outcome, to
 * finishBuying(), then through a request that is polled until done, and ends in answerPurchase().
 * These steps share one pending product and one pending answer, so only one purchase can be under
 * way. The catalogue and the saved purchases are read on first use by load(), which also sends off
 * saved purchases that have no signature yet.
 */
#include "platform/device/StoreBilling.h"

#include "platform/base/DataNode.h"
#include "platform/base/Fault.h"
#include "platform/base/Files.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/device/Device.h"
#include "platform/device/StoreSheet.h"
#include "platform/net/WebRequest.h"
#include "platform/storage/Resources.h"

#include <utility>

namespace platform {

namespace {

std::string purchasesFile()
{
    // Without a files folder the path is empty, which load() and save() take to mean that
    // purchases live in memory only.
    const std::string folder = Device::filesFolder();
    return folder.empty() ? std::string() : Files::joinPath(folder, "store_purchases.json");
}

} // namespace

std::string StoreListing::displayPrice() const
{
    // Micros are millionths of a currency unit, so 10'000 of them make a cent, and adding 5'000
    // first rounds to the nearest cent. 4'990'000 becomes 499 cents and "$4.99"; 1'050'000 becomes
    // 105, whose remainder of 5 needs the extra "0" to read "$1.05".
    const int64_t cents = (priceMicros + 5'000) / 10'000;
    const std::string amount = formatText("{0}.{1}{2}", cents / 100, cents % 100 < 10 ? "0" : "", cents % 100);
    return currency == "USD" ? "$" + amount : amount + " " + currency;
}

// The result points into the public `listings`, so it must not be kept across a change to that
// list. Among duplicates the first entry wins.
const StoreListing* StoreBilling::listing(const std::string& productId)
{
    load();
    for (const StoreListing& candidate : listings) {
        if (candidate.productId == productId)
            return &candidate;
    }
    return nullptr;
}

void StoreBilling::buy(const std::string& productId, Delegate<void(ServiceOutcome, StorePurchase)> answer)
{
    load();
    if (pendingAnswer) {
        // The store shows one purchase at a time; a second request while the sheet is up is refused.
        DeviceBridge::post([answer] { answer(ServiceOutcome::Fail, {}); });
        return;
    }
    pendingProductId = productId;
    // The answer must be in place before either branch below: StoreSheet::open() calls
    // finishBuying() directly when it has no sheet to show, and finishBuying() does nothing
    // without a pending answer.
    pendingAnswer = std::move(answer);
    const StoreListing* product = listing(productId);
    // A product that is not listed skips the sheet even if the player should be asked. The posted
    // call reads `outcome` when it runs, not when buy() is called.
    if (asksPlayer && product)
        StoreSheet::open(*product);
    else
        DeviceBridge::post([] { current().finishBuying(current().outcome); });
}

void StoreBilling::finishBuying(ServiceOutcome result)
{
    if (!pendingAnswer)
        return;
    // Only Cancel is passed on as it is. Every other unsuccessful end becomes Fail, and so does a
    // Succeed for a product that is not listed.
    if (result != ServiceOutcome::Succeed || !listing(pendingProductId))
        return answerPurchase(result == ServiceOutcome::Cancel ? result : ServiceOutcome::Fail, {});
    const std::string url = std::string(WebRequest::localServer) + "/gateway/store/purchases";
    const DataNode body = DataNode::object({{"product_id", pendingProductId}});
    // The pending answer stays set while the request runs, so isBuying() remains true and a
    // further buy() is refused until the server has replied.
    deliverWhenDone(WebRequest::send("POST", url, body.toText(), {{"Content-Type", "application/json"}}));
}

void StoreBilling::deliverWhenDone(const Shared<WebRequest>& request)
{
    // Each posted call looks at the request once and posts itself again if it is not done, so
    // nothing blocks. The captured handle keeps the request alive between looks.
    DeviceBridge::post([request] {
        if (!request->isDone())
            return current().deliverWhenDone(request);
        StorePurchase purchase;
        try {
            if (!request->failed()) {
                const DataNode reply = DataNode::parse(request->text());
                // The record is JSON text inside the JSON reply, hence the second parse below. The
                // text itself is stored unchanged, because the signature belongs to it.
                purchase.record = reply["purchase_data"].asString();
                purchase.signature = reply["signature"].asString();
                const DataNode record = DataNode::parse(purchase.record);
                purchase.orderId = record["orderId"].asString();
                purchase.productId = record["productId"].asString();
                purchase.token = record["purchaseToken"].asString();
                purchase.timeMillis = record["purchaseTime"].asLong();
            }
        } catch (const Fault& fault) {
            logWarning(formatText("The store's server gave a purchase that cannot be read: {0}", fault.what()));
        }
        // One test covers several failures: a failed request, an unreadable reply and an
        // unreadable record all leave the order id empty.
        if (purchase.orderId.empty() || purchase.signature.empty()) {
            logWarning(formatText("The store could not record the purchase: {0}", request->error()));
            return current().answerPurchase(ServiceOutcome::Fail, {});
        }
        // The purchase is stored and saved before the answer is posted, so owns() already finds it
        // when the caller hears of it.
        current().owned.push_back(purchase);
        current().save();
        current().answerPurchase(ServiceOutcome::Succeed, std::move(purchase));
    });
}

void StoreBilling::whenSigned(Delegate<void()> then)
{
    // Loading comes first because it is what starts the signing requests; before it the count
    // would be 0 and `then` would run too early.
    load();
    if (unsignedInFlight == 0)
        return DeviceBridge::post(std::move(then));
    waitingForSignatures.push_back(std::move(then));
}

void StoreBilling::signOlderPurchases()
{
    const std::string url = std::string(WebRequest::localServer) + "/gateway/store/purchases";
    for (const StorePurchase& purchase : owned) {
        if (!purchase.signature.empty())
            continue;
        const DataNode body = DataNode::object({{"product_id", purchase.productId}, {"order_id", purchase.orderId},
            {"purchase_token", purchase.token}, {"purchase_time", purchase.timeMillis}});
        // Every unsigned purchase adds one to the count, and keepSignatureWhenDone() takes it off
        // once its request is done, whether that succeeded or failed. With two unsigned purchases,
        // waiting callers are released after the second reply.
        ++unsignedInFlight;
        keepSignatureWhenDone(
            WebRequest::send("POST", url, body.toText(), {{"Content-Type", "application/json"}}), purchase.orderId);
    }
}

void StoreBilling::keepSignatureWhenDone(const Shared<WebRequest>& request, const std::string& orderId)
{
    DeviceBridge::post([request, orderId] {
        StoreBilling& store = current();
        if (!request->isDone())
            return store.keepSignatureWhenDone(request, orderId);
        try {
            const DataNode reply = request->failed() ? DataNode() : DataNode::parse(request->text());
            // The purchase is searched for again by order id, because `owned` may have changed
            // while the request ran. One consumed in the meantime matches nothing, and its
            // signature is dropped.
            for (StorePurchase& purchase : store.owned) {
                if (purchase.orderId == orderId && !reply["signature"].asString().empty()) {
                    purchase.record = reply["purchase_data"].asString();
                    purchase.signature = reply["signature"].asString();
                    store.save();
                }
            }
        } catch (const Fault& fault) {
            logWarning(formatText("The store's server gave a purchase that cannot be read: {0}", fault.what()));
        }
        // One that stays unsigned is asked for again at the next start, and is not reported until then.
        if (--store.unsignedInFlight == 0) {
            // The waiting list is swapped for an empty one first, so each callback is posted just
            // once.
            for (Delegate<void()>& then : std::exchange(store.waitingForSignatures, {}))
                DeviceBridge::post(std::move(then));
        }
    });
}

void StoreBilling::answerPurchase(ServiceOutcome result, StorePurchase purchase)
{
    // The pending answer is cleared before the caller's callback is posted, so that callback may
    // start the next purchase with buy() without being refused.
    const auto answer = std::exchange(pendingAnswer, {});
    if (answer)
        DeviceBridge::post([answer, result, purchase] { answer(result, purchase); });
}

const List<StorePurchase>& StoreBilling::ownedPurchases()
{
    load();
    return owned;
}

bool StoreBilling::owns(const std::string& productId)
{
    for (const StorePurchase& purchase : ownedPurchases()) {
        if (purchase.productId == productId)
            return true;
    }
    return false;
}

bool StoreBilling::consume(const std::string& tokenOrOrderId)
{
    load();
    // Only the first match is removed. Returning right after the removal means that the loop never
    // goes on with shifted indexes.
    for (int i = 0; i < owned.count(); ++i) {
        if (owned[i].token == tokenOrOrderId || owned[i].orderId == tokenOrOrderId) {
            owned.removeAt(i);
            save();
            return true;
        }
    }
    return false;
}

void StoreBilling::load()
{
    // The flag is raised before anything is read, so a load that fails is not tried again by the
    // next call.
    if (std::exchange(isLoaded, true))
        return;
    // The resource entries are appended, so listings put in before the first load stay and are
    // found first by listing().
    if (const auto table = Resources::data("device/store_listings")) {
        for (const DataNode& item : (*table)["products"].items()) {
            listings.push_back({.productId = item["product_id"].asString(),
                .title = item["title"].asString(),
                .description = item["description"].asString(),
                .priceMicros = item["price_micros"].asLong(),
                .currency = item["currency"].asString("USD")});
        }
    }
    const std::string path = purchasesFile();
    const auto text = path.empty() ? std::nullopt : Files::read(path);
    if (!text)
        return;
    // Entries read before an error stay in `owned`, and the unsigned ones among them are still
    // sent for signing below.
    try {
        const DataNode saved = DataNode::parse(*text);
        for (const DataNode& item : saved["owned"].items()) {
            owned.push_back({.orderId = item["order_id"].asString(),
                .productId = item["product_id"].asString(),
                .token = item["token"].asString(),
                .timeMillis = item["time"].asLong(),
                .record = item["record"].asString(),
                .signature = item["signature"].asString()});
        }
    } catch (const std::exception& error) {
        logError(formatText("The store's purchases could not be read: {0}", error.what()));
    }
    signOlderPurchases();
}

void StoreBilling::save() const
{
    const std::string path = purchasesFile();
    if (path.empty())
        return;
    DataNode list = DataNode::array();
    for (const StorePurchase& purchase : owned) {
        list.push(DataNode::object(
            {{"order_id", purchase.orderId}, {"product_id", purchase.productId}, {"token", purchase.token},
                {"time", purchase.timeMillis}, {"record", purchase.record}, {"signature", purchase.signature}}));
    }
    // The file is replaced in one step, so a stop halfway never loses a paid purchase.
    if (!Files::write(path, DataNode::object({{"owned", list}}).toText()))
        logError("The store's purchases could not be written");
}

} // namespace platform
