/*
 * Sets up a purchaser over a simulated device store, with catalog, payments, tracking, queue, log
 * and cache replaced by in-memory doubles. A test adjusts the doubles first and then calls
 * start(), which creates the purchaser, points the reply receiver at its store and listens for the
 * three purchase outcomes. From there, buying runs the scene until an outcome has been heard. The
 * helpers that read the purchaser need start() to have been called.
 */
#pragma once

#include "platform/base/DataNode.h"
#include "platform/storage/Resources.h"
#include "sdk/iap/InAppPurchaseEvents.h"
#include "sdk/iap/InAppPurchaseSettings.h"
#include "sdk/iap/InAppPurchaser.h"
#include "sdk/iap/PurchaseRequests.h"
#include "sdk/iap/Transaction.h"
#include "tests/sdk/iap/PurchaserTestDoubles.h"
#include "tests/support/SceneTest.h"
#include "tests/support/StoreServerDouble.h"

namespace iap {

using platform::ServiceOutcome;
using platform::StoreBilling;

/// The purchaser over the device's local store, with the back ends in memory.
class InAppPurchaserTest : public casino::SceneTest {
public:
    InAppPurchaserTest()
    {
        // The device lists one of the two catalog products, so "store.coins10" is known to the
        // back end but not to the store. The price is in millionths: 4990000 is 4.99, the same as
        // in the catalog.
        platform::Resources::put("device/store_listings", platform::DataNode::parse(R"({"products": [
                {"product_id": "store.coins5", "title": "Pile of Coins", "description": "5", "price_micros": 4990000}
            ]})"));
        StoreBilling::current().asksPlayer = false;
        // Must match the name of the scene object created below, since the store's replies are
        // addressed to it by name.
        settings->CallbackSceneObjectName = "Store Replies";
        settings->GameVersion = "1.0.0";
        catalog->products = {
            catalogProduct("coins_5", "store.coins5"), catalogProduct("coins_10", "store.coins10", "9.99")};
        replies = platform::SceneObject::create("Store Replies")->addComponent<StoreReplies>();
    }

    ~InAppPurchaserTest() override
    {
        // Null when a test never called start(). Disposal comes before the engine stops.
        if (purchaser)
            purchaser->Dispose();
        stopEngine();
    }

    std::shared_ptr<InAppPurchaser> start(std::optional<CachedCatalog> initialCatalog = std::nullopt)
    {
        purchaser = InAppPurchaser::Create(
            {catalog, payments, track, settings, queue, log, serializer}, std::move(initialCatalog));
        // The receiver calls through this pointer without checking it, so it is set before any
        // frame runs that could bring a reply.
        replies->store = purchaser->Store();
        subscriptions.push_back(purchaser->PurchaseCompleted.subscribe(note("completed")));
        subscriptions.push_back(purchaser->PurchaseFailed.subscribe(note("failed")));
        subscriptions.push_back(purchaser->PurchaseCancelled.subscribe(note("cancelled")));
        return purchaser;
    }

    // The event name is captured by value, as the handler outlives this call. `heard` and
    // `transactions` grow together, so one index fits both: "completed store.coins5" at 0 goes
    // with the transaction at 0.
    std::function<void(const TransactionEventArgs&)> note(std::string event)
    {
        return [this, event](const TransactionEventArgs& args) {
            heard.push_back(event + " " + args.Transaction->ProductId);
            transactions.push_back(args.Transaction);
        };
    }

    // Runs the scene until the task is done, since replies arrive over later frames. A void task
    // has no result to hand back, hence the compile-time branch.
    template <typename T>
    T await(const sdk::Task<T>& task)
    {
        EXPECT_TRUE(runUntil([&] { return task.IsCompleted(); }));
        if constexpr (!std::is_void_v<T>)
            return task.Result();
    }

    /// Buys, and waits until the store's answer has been told.
    void buy(const std::string& productId)
    {
        // Counted before the purchase starts, because the outcome may be heard while the purchase
        // task is still awaited. Counting afterwards would wait for a second one. Completed,
        // failed and cancelled all end the wait.
        const size_t before = heard.size();
        await(purchaser->Purchase(productId));
        EXPECT_TRUE(runUntil([&] { return heard.size() > before; }));
    }

    std::vector<std::string> pendingIds() const
    {
        std::vector<std::string> ids;
        for (const auto& request : requests().requests())
            ids.push_back(request->RequestId);
        return ids;
    }

    PurchaseRequests& requests() const { return *purchaser->PendingRequests(); }

    std::shared_ptr<InAppPurchaseSettings> settings = std::make_shared<InAppPurchaseSettings>();
    std::shared_ptr<FixedCatalog> catalog = std::make_shared<FixedCatalog>();
    std::shared_ptr<PaymentsBackEnd> payments = std::make_shared<PaymentsBackEnd>();
    std::shared_ptr<RecordingTrackService> track = std::make_shared<RecordingTrackService>();
    std::shared_ptr<RecordingQueue> queue = std::make_shared<RecordingQueue>();
    std::shared_ptr<RecordingLogService> log = std::make_shared<RecordingLogService>();
    std::shared_ptr<MemoryCatalogSerializer> serializer = std::make_shared<MemoryCatalogSerializer>();
    // Declared after the doubles and before the subscriptions. Members are destroyed in reverse,
    // so the subscriptions are released first and the fixture's hold on the doubles last.
    std::shared_ptr<InAppPurchaser> purchaser;
    platform::Ref<StoreReplies> replies;
    std::vector<sdk::Subscription> subscriptions;
    std::vector<std::string> heard;
    std::vector<TransactionPtr> transactions;
    casino::StoreServerDouble storeServer;
};

} // namespace iap
