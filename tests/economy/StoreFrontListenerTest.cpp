/*
 * Feeds StoreFrontListener the JSON reports of a native store and checks what follows in three
 * places: the CreateIAPPurchase calls held by the fake service, the callbacks noted in
 * game->purchases, and the records and tracking events in storage. Later tests check which store
 * front the factory picks for a processing mode, how the simulated and the unsupported stores end
 * a purchase, and what a web checkout carries. Store fronts and configuration are singletons that
 * outlive a test, so the fixture answers its creates on the way out, and tests that switch the
 * mode put Simulated back.
 */
#include "economy/store/StoreFrontListener.h"
#include "economy/core/EconomyManager.h"
#include "economy/store/CheckoutRequest.h"
#include "economy/store/NativeStoreFront.h"
#include "economy/store/SimulatedStoreFront.h"
#include "economy/store/StoreFront.h"
#include "economy/store/UnsupportedStoreFronts.h"
#include "economy/store/WebPaymentsStoreFront.h"
#include "tests/economy/PurchaseTest.h"

#include <gtest/gtest.h>

namespace economy {
namespace {

class StoreFrontListenerTest : public PurchaseTest {
public:
    StoreFrontListener listener;
    // Lets a test search the log both for a line that must be there and for receipt parts that
    // must not.
    AllLines log;

    ~StoreFrontListenerTest() override
    {
        // An unanswered create would stay marked as on its way in a store front that the next test
        // uses too. This body runs before the base fixtures are torn down, so the service is still
        // there to answer.
        for (const auto& create : service->of("CreateIAPPurchase"))
            service->fail(create, 500);
    }

    /// What a phone store reports of a paid purchase of that SKU.
    static std::string googleSuccess(const std::string& itemSku, const std::string& type = "GoogleStoreFront")
    {
        // The SKU and the type are pasted in unescaped, so neither may hold a quote or a
        // backslash. For "example.unknown" the text begins
        // {"storeFrontType":"GoogleStoreFront","itemSku":"example.unknown".
        return R"({"storeFrontType":")" + type + R"(","itemSku":")" + itemSku
            + R"(","requestId":"r1","transactionId":"order-1","date":"2026-03-01T10:00:00Z","signedData":"{}",)"
              R"("signature":"c2ln","notificationId":"tok"})";
    }

    // Queues request r1. The reports below name the same requestId but carry no tracking id, so
    // TRACK-1 can reach a later event only through this queued entry.
    void initiated() { listener.OnPurchaseInitiated(R"({"requestId":"r1","tracking_id":"TRACK-1"})"); }
};

// A text that names no code and an absent text both give UnknownError instead of an exception. The
// text ClientInvalid must reach the enumerator ClienInvalid, so a lookup by enumerator name alone
// would not find it.
TEST_F(StoreFrontListenerTest, ThePlugInsErrorTextsReadAsErrorCodesInAnyLetterCase)
{
    struct Case {
        Text text;
        EconomyErrorCode code;
    };
    for (const Case& expected :
        {Case{"paymentinvalid", EconomyErrorCode::PaymentInvalid},
            Case{"CANNOTMAKEPAYMENTS", EconomyErrorCode::PlayerCannotMakePayments},
            Case{"InvalidSku", EconomyErrorCode::InvalidItemSku}, Case{"ClientInvalid", EconomyErrorCode::ClienInvalid},
            Case{"no such error", EconomyErrorCode::UnknownError}, Case{std::nullopt, EconomyErrorCode::UnknownError}})
        EXPECT_EQ(StoreFrontListener::GetErrorCode(expected.text), expected.code) << expected.text.value_or("null");
}

TEST_F(StoreFrontListenerTest, APhoneStoresPaidPurchaseIsBuiltFromItsReportAndTheQueuedRequest)
{
    initiated();
    listener.OnPurchaseSuccess(googleSuccess(sku));
    const auto create = service->of("CreateIAPPurchase").at(0);
    // The report's fields go out under other names: transactionId as transaction_identifier,
    // signedData as receipt_data, signature as receipt_signature and date as occurred_at.
    EXPECT_EQ(DictionaryUtils::GetString(create.parameters, "transaction_identifier"), "order-1");
    EXPECT_EQ(DictionaryUtils::GetString(create.parameters, "receipt_data"), "{}");
    EXPECT_EQ(DictionaryUtils::GetString(create.parameters, "receipt_signature"), "c2ln");
    EXPECT_EQ(DictionaryUtils::GetString(create.parameters, "occurred_at"), "2026-03-01T10:00:00Z");
    EXPECT_EQ(events(), "payment_initiated payment_completed");
    // Event 0 is the payment_initiated left by initiated(), so the completed one is at index 1.
    const auto completed = std::dynamic_pointer_cast<PurchaseTrackingEvent>(storage.GetAllEvents().at(1));
    EXPECT_EQ(completed->PurchaseId, "TRACK-1");
    // The report holds no price. 4.99 comes from the catalog item of this SKU, and the next test
    // shows it missing when the catalog has no such item.
    EXPECT_EQ(JsonText::Write(completed->ToDictionary()).find("4.99") != std::string::npos, true);
    // The signature and receipt stay out of the log.
    EXPECT_NE(log.text.find("OnPurchaseSuccess:: "), std::string::npos);
    // The OnPurchaseSuccess line has to be found first, since in an empty log these two absences
    // would prove nothing. c2ln is the report's signature and tok its notificationId.
    EXPECT_EQ(log.text.find("c2ln"), std::string::npos);
    EXPECT_EQ(log.text.find("\"tok\""), std::string::npos);
}

TEST_F(StoreFrontListenerTest, APaidPurchaseOfAnItemTheCatalogLacksIsStillHandedOnWithoutPrices)
{
    // The money is taken: dropping the purchase for want of a price would lose it.
    initiated();
    listener.OnPurchaseSuccess(googleSuccess("example.unknown"));
    // The create goes out and its record waits as Pending under the store's transaction id, just
    // as for a known item; what is missing is the price in the event.
    EXPECT_EQ(service->of("CreateIAPPurchase").size(), 1u);
    EXPECT_EQ(statusOf("order-1"), TransactionStatus::Pending);
    const auto completed = std::dynamic_pointer_cast<PurchaseTrackingEvent>(storage.GetAllEvents().at(1));
    EXPECT_EQ(completed->EventTypeString(), "payment_completed");
    const std::string written = JsonText::Write(completed->ToDictionary());
    EXPECT_EQ(written.find("4.99"), std::string::npos) << written;
}

TEST_F(StoreFrontListenerTest, ASuccessFromAStoreOfNoKnownTypeIsDropped)
{
    // Store types are matched in their exact letter case, unlike the error texts: a small g is
    // enough to make the type unknown, and then no create is sent.
    listener.OnPurchaseSuccess(googleSuccess(sku, "googleStoreFront"));
    EXPECT_TRUE(service->of("CreateIAPPurchase").empty());
    EXPECT_NE(warnings().find("invalidStoreFront: googleStoreFront"), std::string::npos);
}

TEST_F(StoreFrontListenerTest, CancelsErrorsAndApprovalsReachTheGameWithTheRequestsDetails)
{
    // This report names no request, so there is nothing queued to take details from and the game
    // gets an empty map.
    listener.OnPurchaseCancelled(R"({"itemSku":"example.coins_5"})");
    EXPECT_EQ(game->purchases, "cancel example.coins_5;");
    EXPECT_TRUE(game->lastDetails.empty());

    initiated();
    listener.OnPurchasePendingApproval(R"({"itemSku":"example.coins_5","requestId":"r1"})");
    EXPECT_TRUE(storage.GetPurchasePendingApproval("r1"));
    listener.OnPurchaseError(
        R"({"itemSku":"example.coins_5","requestId":"r1","errorCode":"paymentinvalid","errorMessage":"declined"})");
    // The text is not cleared between the reports, so it shows all three callbacks in the order
    // they came.
    EXPECT_EQ(game->purchases, "cancel example.coins_5;approval example.coins_5;error example.coins_5 71 declined;");
    EXPECT_EQ(game->lastDetails.valueOr("purchasePendingApproval"), "true");
    EXPECT_TRUE(game->lastDetails.contains("timeElapsed"));
    EXPECT_TRUE(game->lastDetails.contains("purchasePhase"));
    // Once the error is handled, r1 no longer yields a tracking id. The cancel and the error
    // together leave a single failed record.
    EXPECT_FALSE(storage.GetTrackingId("r1"));
    EXPECT_EQ(storage.GetFailedRealTransactions().size(), 1u);
    EXPECT_EQ(events(), "payment_cancelled payment_initiated payment_pending_approval payment_failed");
}

TEST_F(StoreFrontListenerTest, ThePhoneStoresPricesReachTheCatalog)
{
    // The prices are JSON inside JSON: each SKU's value is a written text, and the map of them is
    // written again into itemSkus, so the listener has to parse three times to reach
    // localizedPrice.
    const std::string prices = JsonText::Write(
        newJsonMap({{sku, JsonText::Write(newJsonMap({{"localizedName", "Bag"}, {"localizedPrice", "4,99 €"}}))}}));
    listener.OnItemInfoFetchCompleted(JsonText::Write(
        newJsonMap({{"storeFrontType", "GoogleStoreFront"}, {"storeFrontLibVersion", "1.0"}, {"itemSkus", prices}})));
    // The report gives a ready text and no amount, so the store's own wording, comma and sign
    // included, must come through unchanged.
    EXPECT_EQ(storage.GetCatalog()->ItemBySku(sku)->LocalizedPrice->DisplayPrice, "4,99 €");
    EXPECT_EQ(EconomyManager::GetInstance().GetPriceInStoreLocale(storage.GetCatalog()->ItemBySku(sku)->LocalizedPrice),
        "4,99 €");
}

TEST_F(StoreFrontListenerTest, EachModeHasItsStoreFront)
{
    EconomyConfiguration& configuration = EconomyConfiguration::GetInstance();
    struct Case {
        PurchaseProcessingMode mode;
        StoreFront* store;
    };
    for (const Case& expected : {Case{PurchaseProcessingMode::GooglePlayStore, &GoogleStoreFront::GetInstance()},
             Case{PurchaseProcessingMode::AmazonAppStore, &AmazonStoreFront::GetInstance()},
             Case{PurchaseProcessingMode::AppleAppStore, &AppleStoreFront::GetInstance()},
             Case{PurchaseProcessingMode::WebPayments, &WebPaymentsStoreFront::GetInstance()},
             Case{PurchaseProcessingMode::Cn360, &Cn360StoreFront::GetInstance()},
             Case{PurchaseProcessingMode::Simulated, &SimulatedStoreFront::GetInstance()}}) {
        // The factory goes by the mode of the latest Initialize, so one call is enough to switch
        // stores. Addresses are compared because each store front is a single instance.
        configuration.Initialize("1.0", 1, 2, expected.mode, key);
        EXPECT_EQ(&StoreFrontFactory::GetInstance(), expected.store);
    }
    for (const PurchaseProcessingMode mode : {PurchaseProcessingMode::None, PurchaseProcessingMode::Windows8Store}) {
        configuration.Initialize("1.0", 1, 2, mode, key);
        try {
            StoreFrontFactory::GetInstance();
            // Reached only when nothing was thrown. ADD_FAILURE notes it and lets the loop go on
            // to the next mode.
            ADD_FAILURE() << "no store front is made for this mode";
        } catch (const std::logic_error& error) {
            EXPECT_EQ(std::string(error.what()), "Unknown StoreFront: " + std::string(platform::enumName(mode)));
        }
    }
    // Back to the arguments StorageTest began with, so teardown runs under the usual
    // configuration.
    configuration.Initialize("1.0", 1, 2, PurchaseProcessingMode::Simulated, key);
}

TEST_F(StoreFrontListenerTest, TheSimulatedStoreEndsEachPurchaseAsItsSkuSays)
{
    struct Case {
        const char* sku;
        const char* heard;
        TransactionStatus status;
    };
    // SKUs are matched by letter case too: the one ending in SUCCESS is unknown to the store,
    // which warns and treats it as a success.
    for (const Case& expected : {Case{"com.qorvex.test.success", "handle", TransactionStatus::Processed},
             Case{"com.qorvex.test.failure", "error com.qorvex.test.failure 32 Simulated fraud failure",
                 TransactionStatus::Failed},
             Case{"com.qorvex.test.warning", "warning com.qorvex.test.warning", TransactionStatus::Failed},
             Case{"com.qorvex.test.cancel", "cancel com.qorvex.test.cancel", TransactionStatus::Failed},
             Case{"com.qorvex.test.delay", "pending-grant com.qorvex.test.delay", TransactionStatus::Finished},
             Case{"com.qorvex.test.SUCCESS", "handle", TransactionStatus::Processed}}) {
        SCOPED_TRACE(expected.sku);
        game->purchases.clear();
        auto item = bagOfCoins();
        item->Sku = expected.sku;
        SimulatedStoreFront::GetInstance().Purchase(item, nullptr, std::string("T"));
        // Compared as a prefix, because a handle entry goes on with a transaction id and digest
        // that the table does not give. The clearing above makes each entry start at position 0.
        EXPECT_EQ(game->purchases.substr(0, std::string(expected.heard).size()), expected.heard);
        const auto records = storage.GetFailedRealTransactions().size() + storage.GetProcessedRealTransactions().size()
            + storage.GetFinishedRealTransactions().size();
        EXPECT_GT(records, 0u);
    }
    // Six purchases in all: success and SUCCESS are processed, delay is finished, and failure,
    // warning and cancel are failed.
    EXPECT_EQ(storage.GetProcessedRealTransactions().size(), 2u);
    EXPECT_EQ(storage.GetFinishedRealTransactions().size(), 1u);
    EXPECT_EQ(storage.GetFailedRealTransactions().size(), 3u);
    EXPECT_NE(
        warnings().find("Using simulated storefront with unknown sku com.qorvex.test.SUCCESS.  Simulating SUCCESS!"),
        std::string::npos);
    // The simulated store settles its purchases by itself, so no create may reach the service.
    EXPECT_TRUE(service->calls.empty() || service->of("CreateIAPPurchase").empty());
}

TEST_F(StoreFrontListenerTest, StoresOfOtherPlatformsOnlyWarnAndLeaveOneFailedStart)
{
    AppleStoreFront::GetInstance().Purchase(bag, nullptr, std::string("TRACK-A"));
    EXPECT_EQ(events(), "payment_initiate_failed");
    Cn360StoreFront::GetInstance().Purchase(bag, nullptr, std::string("TRACK-C"));
    EXPECT_EQ(events(), "payment_initiate_failed payment_initiate_failed");
    const auto event = std::dynamic_pointer_cast<PurchaseTrackingEvent>(storage.GetAllEvents().at(0));
    EXPECT_EQ(event->Quantity, -1);
    // The two stores answer differently although neither can sell, so a true from CanMakePayments
    // does not mean that Purchase will work.
    EXPECT_FALSE(AppleStoreFront::GetInstance().CanMakePayments());
    EXPECT_TRUE(Cn360StoreFront::GetInstance().CanMakePayments());
    EXPECT_NE(
        warnings().find("STOREFRONT: Use of StoreFront class on unsupported platform. Check PurchaseProcessingMode"),
        std::string::npos);
}

TEST_F(StoreFrontListenerTest, AWebCheckoutCarriesThePlayerTheItemAndThePagesCallbacks)
{
    EconomyConfiguration& configuration = EconomyConfiguration::GetInstance();
    configuration.SetFacebookAppId(std::string("fb-app"));
    player->SetSnuid(std::string("snuid-1"));
    CheckoutRequest request = WebPaymentsStoreFront::BuildCheckoutRequest(*bag, newJsonMap({{"reference", "ref-1"}}));
    EXPECT_EQ(request.Quantity, 500);
    EXPECT_EQ(request.AppId, "fb-app");
    EXPECT_EQ(request.Reference, "ref-1");
    // A callback that the page's options do not name stays unset.
    EXPECT_FALSE(request.BeforeCallback);
    EXPECT_EQ(request.ProcessorSku, sku);

    bag->Adjustments.push_back(
        std::make_shared<AccountAdjustmentRecord>(AccountAdjustmentRecordType::GrantCurrency, "gems", 1));
    // With a gems grant added, the quantity falls from 500 to 1. The options may be null.
    EXPECT_EQ(WebPaymentsStoreFront::BuildCheckoutRequest(*bag, nullptr).Quantity, 1);

    WebPaymentsStoreFront::GetInstance().PerformCheckout(bag, nullptr);
    // The prepared request names the item by its code, coins_5, and not by its SKU,
    // example.coins_5.
    EXPECT_EQ(PaymentCheckoutPerformer::GetInstance().Prepared()->ItemCode, "coins_5");
    EXPECT_THROW(WebPaymentsStoreFront::GetInstance().PerformCheckout(nullptr, nullptr), std::invalid_argument);

    configuration.SetTestEnvironment(TestEnvironment::Staging);
    configuration.Initialize("1.0", 42, 2, PurchaseProcessingMode::WebPayments, key);
    // The staging address is built from the current environment and game id: the 42 given to
    // Initialize takes the place of {GAME_ID}. The production address below has no id in it.
    EXPECT_EQ(WebSdkLoader::GetInstance().GetUrl(),
        platform::replaceAll(WebSdkLoader::STAGING_PAYMENT_HOST_TEMPLATE, "{GAME_ID}", "42")
            + "/javascripts/q_purchase.js");
    configuration.SetTestEnvironment(TestEnvironment::None);
    EXPECT_EQ(
        WebSdkLoader::GetInstance().GetUrl(), WebSdkLoader::PRODUCTION_PAYMENTS_HOST + "/javascripts/q_purchase.js");
    configuration.Initialize("1.0", 1, 2, PurchaseProcessingMode::Simulated, key);
}

} // namespace
} // namespace economy
