/*
 * Buys through the Google store front and its billing plug-in and checks what reaches the economy
 * service, the game's listener and the storage. A purchase is taken at the store, created at the
 * service, handed to the game and only then closed at the store, so one that is interrupted can be
 * reported again. The store's answers come while the engine runs, so the tests run it until a
 * condition holds or a limit passes. Store front, billing, storage and configuration are shared
 * between tests; the constructor sets them up and the destructor puts them back.
 */
#include "economy/store/NativeStoreFront.h"
#include "economy/store/StoreFrontListener.h"
#include "platform/base/Files.h"
#include "platform/device/Device.h"
#include "platform/device/StoreBilling.h"
#include "tests/economy/PurchaseTest.h"
#include "tests/support/SceneTest.h"
#include "tests/support/StoreServerDouble.h"

namespace economy {
namespace {

/// The main phone store's store front and its billing plug-in on a running engine, whose messages reach the listener
/// object; the economy service is a double, and the catalog sells one product that the device's store lists.
class EconomyStorePluginTest : public casino::SceneTest {
public:
    static constexpr const char* sku = "example.luckyreels.coins_5";

    // Members are constructed in this order and destroyed in reverse, so the reset exists before
    // the fake is installed and outlives the service member.
    RemoteServiceReset reset;
    casino::StoreServerDouble storeServer;
    std::shared_ptr<FakeRemoteService> service = FakeRemoteService::install();
    std::shared_ptr<RecordingPurchaseListener> game = std::make_shared<RecordingPurchaseListener>();
    LocalStorage& storage = LocalStorageFactory::GetInstance();
    GoogleStoreFront& store = GoogleStoreFront::GetInstance();
    platform::StoreBilling& billing = platform::StoreBilling::current();
    std::shared_ptr<Item> bag = PurchaseTest::bagOfCoins();

    EconomyStorePluginTest()
    {
        EconomyConfiguration::GetInstance().Initialize(
            "1.0", 1, 2, PurchaseProcessingMode::GooglePlayStore, StorageTest::key);
        EconomyConfiguration::GetInstance().SetGameConfig(
            EconomyGameConfigData(newJsonMap({{"skip_checksums", "true"}}), std::nullopt));
        storage.OnDispose();
        EXPECT_TRUE(storage.Startup("player-1"));
        storage.SetCurrencies(
            {std::make_shared<Currency>(std::string("coins"), std::string("Coin"), std::string("Coins")),
                std::make_shared<Currency>(std::string("gems"), std::string("Gem"), std::string("Gems"))});
        // Set before the catalog is built from the item, because the tests look it up again by
        // this identifier.
        bag->Sku = sku;
        storage.UpdateCatalog(
            std::make_shared<Catalog>(CategoryList(), CampaignList(), ItemList{bag}, ExperimentList()), true,
            platform::DateTime(2026, 1, 1));
        EconomyManagerTestAccess::synced(game);
        // The plug-in addresses its messages to an object by name, so this one has to exist under
        // exactly that name before a purchase is answered.
        platform::SceneObject::create(StoreFrontListener::OBJECT_NAME)->addComponent<StoreFrontListener>();
        // The plug-in then settles each purchase without a prompt, with the result that
        // billing.outcome holds.
        billing.asksPlayer = false;
        store.Initialize();
    }

    ~EconomyStorePluginTest() override
    {
        // The creates are failed while the store front and the storage still exist, so that no
        // request stays open once they are disposed of.
        for (const auto& create : service->of("CreateIAPPurchase"))
            service->fail(create, 500);
        store.OnDispose();
        EconomyManagerTestAccess::reset();
        storage.OnDispose();
        // The configuration outlives the fixture; an empty game config keeps this one's settings
        // out of the next test.
        EconomyConfiguration::GetInstance().SetGameConfig(EconomyGameConfigData());
        EconomyConfiguration::GetInstance().OnDestroy();
    }

    // Runs the engine until the service has received that many creates, and gives false when the
    // limit passes first. The count includes answered ones, so waiting for a repeated create means
    // asking for 2.
    bool creates(size_t count)
    {
        return runUntil([this, count] { return service->of("CreateIAPPurchase").size() >= count; }, 5);
    }
};

TEST_F(EconomyStorePluginTest, APurchaseAtTheStoreIsCreatedHandedToTheGameAndClosedAtTheStore)
{
    store.Purchase(bag, newJsonMap({{"ref", "r-1"}}), std::string("TRACK-1"));
    ASSERT_TRUE(creates(1));
    const auto create = service->of("CreateIAPPurchase").at(0);
    // The order identifier is made up at the store during the purchase, so the test reads it from
    // the request before it can write a matching answer.
    const std::string orderId = DictionaryUtils::GetString(create.parameters, "transaction_identifier").value_or("");
    EXPECT_TRUE(orderId.starts_with("LOCAL."));
    EXPECT_EQ(JsonText::Write(DictionaryUtils::GetDictionary(create.parameters, "x_data")), R"({"ref":"r-1"})");
    // Still owned while the service has not answered: this is what lets a purchase survive a stop
    // at this point. It is closed only after the success below.
    EXPECT_TRUE(billing.owns(sku));

    service->succeed(create, PurchaseTest::created(orderId, 500, 600, 5));
    EXPECT_EQ(game->purchases, "handle " + orderId + " digest-1;");
    EXPECT_EQ(game->handled->TrackingId, "TRACK-1");
    EXPECT_FALSE(billing.owns(sku));
    EXPECT_EQ(storage.GetTransactionRecord(orderId)->Status, TransactionStatus::Processed);
}

TEST_F(EconomyStorePluginTest, APurchaseCutShortIsReportedAgainAtTheNextStartUp)
{
    store.Purchase(bag, nullptr, std::string("TRACK-1"));
    ASSERT_TRUE(creates(1));
    // The app stops before the service answers; the store still holds the paid purchase.
    service->fail(service->of("CreateIAPPurchase").at(0), 500);
    // No new purchase is made here. Starting the store front is enough to report what the store
    // still holds, which gives the second create.
    store.Startup();
    ASSERT_TRUE(creates(2));
    const auto again = service->of("CreateIAPPurchase").at(1);
    const std::string orderId = DictionaryUtils::GetString(again.parameters, "transaction_identifier").value_or("");
    service->succeed(again, PurchaseTest::created(orderId, 500, 600, 5));
    // Searched for rather than compared whole, since the text may also hold what the game heard of
    // the first, failed create.
    EXPECT_NE(game->purchases.find("handle " + orderId), std::string::npos);
    EXPECT_FALSE(billing.owns(sku));
}

// A purchase of the store's older file is paid only once the store's server has recorded and signed it: asked for
// again before then, it is reported as a payment the store could not take, and never to the service.
TEST_F(EconomyStorePluginTest, AnOlderPurchaseThatTheStoresServerHasNotSignedIsNotReportedAsPaid)
{
    const std::string path = platform::Files::joinPath(platform::Device::filesFolder(), "store_purchases.json");
    ASSERT_TRUE(platform::Files::write(path,
        platform::DataNode::object(
            {{"owned",
                platform::DataNode::array({platform::DataNode::object({{"order_id", "LOCAL.older-1"},
                    {"product_id", sku}, {"token", "0123456789abcdef"}, {"time", int64_t{1'700'000'000'000}}})})}})
            .toText()));
    // The device starts again, and its store reads the file; its server cannot be reached.
    const auto restartDevice = [&] {
        store.OnDispose();
        billing = platform::StoreBilling();
        billing.asksPlayer = false;
        store.Initialize();
        store.Startup();
    };
    storeServer.isDown = true;
    restartDevice();
    // The store counts the product as owned even though its server has not signed the purchase;
    // owning alone does not make it paid.
    ASSERT_TRUE(billing.owns(sku));

    // Buying the owned product again ends in an error for the game, and no create goes to the
    // service.
    store.Purchase(bag, nullptr, std::string("TRACK-1"));
    ASSERT_TRUE(runUntil([this] { return !game->purchases.empty(); }, 5));
    EXPECT_EQ(game->purchases, std::string("error ") + sku + " 71 The store could not take the payment.;");
    EXPECT_TRUE(service->of("CreateIAPPurchase").empty());

    // Signed at the next start, it is reported as the purchase that it is.
    storeServer.isDown = false;
    restartDevice();
    // Starting with the server reachable is enough: the create comes without another call to
    // Purchase() and carries the order identifier from the file.
    ASSERT_TRUE(creates(1));
    EXPECT_EQ(DictionaryUtils::GetString(service->of("CreateIAPPurchase").at(0).parameters, "transaction_identifier"),
        "LOCAL.older-1");
}

TEST_F(EconomyStorePluginTest, ACancelAndAFailureAtTheStoreReachTheGame)
{
    billing.outcome = platform::ServiceOutcome::Cancel;
    store.Purchase(bag, nullptr, std::string("TRACK-1"));
    ASSERT_TRUE(runUntil([this] { return !game->purchases.empty(); }, 5));
    EXPECT_EQ(game->purchases, std::string("cancel ") + sku + ";");

    // Emptied because the next wait ends as soon as the text is not empty; the old cancel would
    // end it at once.
    game->purchases.clear();
    billing.outcome = platform::ServiceOutcome::Fail;
    store.Purchase(bag, nullptr, std::string("TRACK-2"));
    ASSERT_TRUE(runUntil([this] { return !game->purchases.empty(); }, 5));
    EXPECT_EQ(game->purchases, std::string("error ") + sku + " 71 The store could not take the payment.;");
    // One record after two attempts: the failure is kept, the cancel is not.
    EXPECT_EQ(storage.GetFailedRealTransactions().size(), 1u);
    EXPECT_TRUE(service->of("CreateIAPPurchase").empty());
}

TEST_F(EconomyStorePluginTest, TheStoresPricesReachTheCatalogAndSubscriptionsAreBoughtAsSuch)
{
    store.UpdateItemPrices({sku, "example.none", "example.luckyreels.coins_2"});
    // The request is passed on as one call with all identifiers in their order, including one that
    // is not in the catalog. The price itself arrives later, hence the wait.
    EXPECT_EQ(billing.calls.back(), std::string("fetchItemInfo ") + sku + ",example.none,example.luckyreels.coins_2");
    ASSERT_TRUE(
        runUntil([this] { return storage.GetCatalog()->ItemBySku(sku)->LocalizedPrice->DisplayPrice.has_value(); }, 5));
    EXPECT_EQ(storage.GetCatalog()->ItemBySku(sku)->LocalizedPrice->DisplayPrice, "$4.99");

    // Cancelled so that the subscription is not left as an owned product; only the kind of call
    // matters here.
    billing.outcome = platform::ServiceOutcome::Cancel;
    bag->Stereotype = Stereotype::Subscription;
    store.Purchase(bag, nullptr, std::string("T"));
    EXPECT_TRUE(billing.calls.back().starts_with(std::string("purchaseSubscription ") + sku));

    store.OnDispose();
    const size_t calls = billing.calls.size();
    store.Startup();
    store.Purchase(bag, nullptr, std::string("T"));
    store.UpdateItemPrices({sku});
    // After OnDispose() the three calls end in the store front: the number of calls to the plug-in
    // stays as it was.
    EXPECT_EQ(billing.calls.size(), calls);
}

} // namespace
} // namespace economy
