/*
 * Runs purchases from the lobby through the game's purchase manager, with a fake store library and
 * the test server behind it. `buy` starts a purchase and waits for the request to reach the
 * library; `validate` sends a signed receipt to the back end, which grants the coins; raising a
 * library signal then tells the manager how the purchase ended. Because grant and outcome are
 * separate steps, the tests can compare the server's credits with the client's after each. They
 * also cover time-outs, refusals, repeated starts and the mapping of store items to packages.
 */
#include "app/player/SlotsPlayer.h"
#include "core/data/Data.h"
#include "core/data/PlayerResource.h"
#include "core/json/JSON.h"
#include "dialogs/Dialog.h"
#include "sdk/iap/InAppPurchaseService.h"
#include "sdk/iap/InAppPurchaseSettings.h"
#include "sdk/json/Json.h"
#include "sdk/net/NetPackage.h"
#include "sdk/services/EngineDeviceInfoDetector.h"
#include "sdk/services/IServicesCommonPackage.h"
#include "sdk/services/Packages.h"
#include "services/startup/InitializationManager.h"
#include "store/NewEconomyManager.h"
#include "store/purchases/PurchasablePackage.h"
#include "tests/store/FakeInAppPurchase.h"
#include "tests/support/GameTest.h"

namespace casino {
namespace {

constexpr const char* PACKAGE = "coins_5";
// Must equal the prefix used in `installLibrary` followed by `PACKAGE`, or the receipt names a
// product that the fake does not sell.
constexpr const char* PRODUCT = "example.luckyreels.coins_5";
// What the server adds for `PACKAGE`; the confirmation dialog must show the same number, as
// 120,000.
constexpr int64_t PACKAGE_CREDITS = 120'000;

class PurchaseFlowTest : public GameTest {
public:
    PurchaseFlowTest()
    {
        startToLobby();
        closeDialogs();
        // Kept out of the constructor's body because `ASSERT_TRUE` needs a function that returns
        // void. A fatal failure there still keeps the test body from running.
        installLibrary();
    }

    /// Puts the fake library in the real one's place and starts the manager on it, as the start-up does.
    void installLibrary()
    {
        package = std::make_shared<FakeInAppPurchasePackage>();
        for (const char* key : {"coins_5", "coins_10"}) {
            auto item = std::make_shared<iap::PurchasableItem>(std::string("example.luckyreels.") + key);
            item->Id = key;
            item->Name = key;
            item->DisplayPrice = "$4.99";
            item->Currency = "USD";
            item->PriceAmount = sdk::Decimal::parse("4.99");
            // The grant code ties a store item to a package of the game; here it equals the item's
            // id.
            item->Metadata = sdk::JsonObject{{"qpayments_grant_code", key}};
            package->library->items.push_back(item);
        }
        // Published before `Initialize`, so that the manager starts on the fake and not on the
        // real library.
        sdk::Packages::InAppPurchasePackage = package;
        NewEconomyManager::Instance()->Initialize(*InitializationManager::Instance());
        ASSERT_TRUE(runUntil([] { return NewEconomyManager::PurchasesEnabled(); }));
    }

    FakeInAppPurchase& library() { return *package->library; }

    /// Buys from the lobby, and waits until the store has been asked.
    void buy()
    {
        // Counted before the purchase starts, so that a request left from an earlier purchase
        // cannot end the wait. If none arrives, the assertion leaves only `buy`, and the calling
        // test goes on.
        const size_t asked = library().requests.size();
        PurchasablePackage::find(PACKAGE)->makePurchase();
        ASSERT_TRUE(runUntil([&] { return library().requests.size() > asked; }));
    }

    /// Has the payments back end validate a receipt that the store signed, over HTTP, as the library does once the
    /// store has answered. The game server grants what it validates.
    bool validate(const std::string& orderId)
    {
        const auto config = Data::configJSON();
        const auto service = std::make_shared<iap::InAppPurchaseService>(sdk::Packages::Net->WebClient(),
            sdk::Packages::ServicesCommon->Client(), sdk::Packages::ServicesCommon->Settings(),
            std::make_shared<iap::InAppPurchaseSettings>(), std::make_shared<sdk::EngineDeviceInfoDetector>(),
            config->getString("purchase_risk_url"), config->getString("purchase_risk_key"));
        const auto transaction = std::make_shared<iap::GooglePlayTransaction>(
            nullptr, std::weak_ptr<iap::InAppPurchaser>(), nullptr, nullptr, nullptr, nullptr);
        transaction->ProductId = PRODUCT;
        transaction->TransactionId = orderId;
        transaction->ReceiptData = sdk::Json::Serialize(sdk::JsonObject{{"orderId", orderId}, {"productId", PRODUCT}});
        // The signature covers the exact serialized text, so it has to be made after `ReceiptData`
        // is set, and the text must not change afterwards.
        transaction->Signature = server.storeSignature(transaction->ReceiptData);
        const auto validated = service->Validate(transaction);
        EXPECT_TRUE(runUntil([&] { return validated.IsCompleted(); }));
        const auto& response = validated.Result().Response;
        // `as<bool>` gives a pointer, null when the status is not a bool. A missing response, a
        // missing status and a false one therefore all return false.
        const bool* isValid = response ? response->valueOr("status").as<bool>() : nullptr;
        return isValid && *isValid;
    }

    // Reports success to the manager only; the coins come from `validate`. Call `buy` first, since
    // the transaction takes its metadata and item from the last request.
    void complete(const std::string& transactionId)
    {
        library().completed.raise({library().transactionOfLastRequest(transactionId)});
    }

    static int64_t clientCredits() { return SlotsPlayer::instance()->credits->amount; }

    std::shared_ptr<FakeInAppPurchasePackage> package;
};

TEST_F(PurchaseFlowTest, APurchaseTellsTheServerWhereItCameFromAndAcknowledgesWhatItShowed)
{
    const int64_t before = server.credits();
    buy();
    EXPECT_TRUE(showsText("One moment, please"));
    screenshot("purchase_waiting.png");
    // Validated before the library reports completion, so the server already holds the coins when
    // the client is told, and both totals can be compared.
    ASSERT_TRUE(validate("order-1"));
    complete("order-1");
    waitForDialog("buy_credits_confirm");
    seconds(1);
    screenshot("purchase_confirmation.png");

    EXPECT_EQ(server.credits(), before + PACKAGE_CREDITS);
    EXPECT_EQ(clientCredits(), server.credits());
    EXPECT_FALSE(NewEconomyManager::isPurchaseInProgress());
    EXPECT_EQ(library().finished.size(), 1u);
    EXPECT_TRUE(showsText("YOU GOT 120,000 COINS"));
    // The points stand under the coins, and so say what they are: "+500" alone read as coins of a VIP bonus.
    EXPECT_TRUE(showsText("VIP POINTS"));

    tap("Sizer/Ok");
    waitFor("the acknowledgement", [&] {
        for (const auto& action : server.received("action"))
            if (action.get("type").asString() == "accept_purchased_item")
                return true;
        return false;
    });
    DataNode prePayment;
    // The loop does not stop at the first match, so the latest `pre_payment` is kept; with none,
    // the node stays empty and the checks below fail.
    for (const auto& action : server.received("action"))
        if (action.get("type").asString() == "pre_payment")
            prePayment = action;
    EXPECT_EQ(prePayment.get("package_name").asString(), PACKAGE);
    const DataNode& ref = prePayment.get("ref_str");
    EXPECT_EQ(ref.get("g").asString(), "main lobby");
    EXPECT_EQ(ref.get("buy_page_sale_bonus_pct").asString(), "0");
    EXPECT_FALSE(ref.has("bonus_percent"));
    EXPECT_FALSE(ref.has("buy_page_package_index"));
    // The store request carries the same reference as the server's action, but as a JSON string.
    EXPECT_EQ(library().requests.back()->Metadata.valueOr("ref").ToString(),
        JSON::createJsonString({}, NewEconomyManager::purchase.refDict));

    // The store replays a purchase that it was not told is finished; the back end knows the receipt.
    EXPECT_TRUE(validate("order-1"));
    // Leaves time for a second grant to show; the total must still be one package above the start.
    frames(5);
    EXPECT_EQ(server.credits(), before + PACKAGE_CREDITS);
}

TEST_F(PurchaseFlowTest, AFailedOrCancelledPurchaseClosesTheWaitingNoticeAndCreditsNothing)
{
    const int64_t before = server.credits();
    // One cancel and three failures go through the same checks in turn, so each round also proves
    // that the previous one left the manager able to buy again.
    for (const char* outcome :
        {"cancel", "The store failed.", "Risk screen rejected.", "Server receipt validation failed"}) {
        buy();
        ASSERT_TRUE(NewEconomyManager::isPurchaseInProgress());
        ASSERT_TRUE(showsText("One moment, please"));
        const auto transaction = library().transactionOfLastRequest("");
        if (std::string(outcome) == "cancel") {
            library().cancelled.raise({transaction});
        } else {
            transaction->ErrorMessage = outcome;
            // Announced before the signal is raised, because the error is logged while the outcome
            // is being handled.
            expectError(outcome);
            library().failed.raise({transaction});
        }
        waitFor("the notice to close", [] { return !Dialog::isShowing(); });
        EXPECT_FALSE(NewEconomyManager::isPurchaseInProgress()) << outcome;
        // Waits on, so that a late credit would be noticed; `before` serves for both sides because
        // client and server start out equal.
        seconds(5);
        EXPECT_EQ(server.credits(), before) << outcome;
        EXPECT_EQ(clientCredits(), before) << outcome;
    }
}

// No outcome is ever raised here, so the first purchase stays open until the manager gives it up.
TEST_F(PurchaseFlowTest, AfterOneTimeOutTheNextPurchaseAsksFirst)
{
    expectError("Purchase timed out.");
    buy();
    waitFor("the time-out", [] { return showsText("taking a long time"); }, 90);
    closeDialogs();

    const size_t asked = library().requests.size();
    PurchasablePackage::find(PACKAGE)->makePurchase();
    waitFor("the warning", [] { return showsText("Buy again anyway?"); });
    seconds(1);
    screenshot("purchase_pending_warning.png");
    tap("Options/Option 2");
    seconds(3);
    // The second option declines: three seconds later the store has still not been asked again.
    EXPECT_EQ(library().requests.size(), asked);
    // Reads 2 after one time-out and one declined retry.
    EXPECT_EQ(NewEconomyManager::purchase.purchasesFailedWaiting, 2);

    // `buy` answers no dialog, so its request can only arrive if the question is not asked this
    // time.
    buy();
    EXPECT_TRUE(NewEconomyManager::isPurchaseInProgress());
}

// The game knows `coins_20`, but the fake sells only `coins_5` and `coins_10`, so the lookup of
// the store item fails.
TEST_F(PurchaseFlowTest, APackageTheStoreDoesNotSellOrABarredPlayerBuysNothing)
{
    expectError("Cannot purchase, credits package not found: coins_20");
    PurchasablePackage::find("coins_20")->makePurchase();
    waitFor("the error", [] { return showsText("Your last move did not reach the casino."); });
    closeDialogs();

    SlotsPlayer::instance()->allowedPayments = false;
    expectError("Player is prohibited from purchasing.");
    PurchasablePackage::find(PACKAGE)->makePurchase();
    waitFor("the refusal", [] { return showsText("blocked from making purchases"); });
    // Covers both attempts: neither the unknown package nor the barred player got as far as the
    // library.
    EXPECT_TRUE(library().requests.empty());
}

// The fixture has already started the manager once on this library. Were the handlers attached a
// second time, the single completion would be handled twice and `finished` would hold 2.
TEST_F(PurchaseFlowTest, ASecondStartAttachesEachHandlerOnce)
{
    NewEconomyManager::Instance()->Initialize(*InitializationManager::Instance());
    ASSERT_TRUE(runUntil([] { return NewEconomyManager::PurchasesEnabled(); }));
    buy();
    complete("twice-1");
    EXPECT_EQ(library().finished.size(), 1u);
}

TEST_F(PurchaseFlowTest, ALibraryThatIsNotReadyIsStartedAgainAMinuteLater)
{
    // Set before the new start, since the event carries the value held when it is raised.
    library().readiness =
        iap::OnReadyEventArgs::CreateFailure(iap::InAppPurchaseStatus::InitializationError, "down", "");
    int readies = 0;
    // Kept in a local so that the counter stays subscribed for the whole test; it counts starts
    // apart from the manager's own handler.
    const sdk::Subscription counting = library().ready.subscribe([&](const iap::OnReadyEventArgs&) { ++readies; });
    expectError("InAppPurchase is not ready. Status=InitializationError ErrorMessage=down");
    NewEconomyManager::Instance()->Initialize(*InitializationManager::Instance());
    frames(2);
    // The fixture's start had enabled purchases, so the failed one has to turn them off again.
    EXPECT_FALSE(NewEconomyManager::PurchasesEnabled());
    EXPECT_EQ(readies, 1);

    // Exchanged before the delay runs out, so that the manager's own retry finds the library
    // ready. The test does not call `Initialize` again: the second ready event comes from that
    // retry.
    library().readiness = iap::OnReadyEventArgs::CreateSuccess();
    seconds(NewEconomyManager::REINITIALIZE_DELAY_SECONDS + 1);
    EXPECT_EQ(readies, 2);
    EXPECT_TRUE(NewEconomyManager::PurchasesEnabled());
}

TEST_F(PurchaseFlowTest, TheLibrarysItemsAreMappedByTheirGrantCodes)
{
    auto item = [](const char* id, std::optional<sdk::JsonObject> metadata) {
        auto made = std::make_shared<iap::PurchasableItem>(std::string("com.lucky.") + id);
        made->Id = made->Name = id;
        made->Metadata = std::move(metadata);
        return made;
    };
    // Of the four items, `bare` has no metadata and `codeless` no grant code, so each logs an
    // error and is left out. The other two share the code `coins_10`, and the later one, `second`,
    // wins.
    library().items = {item("first", sdk::JsonObject{{"qpayments_grant_code", "coins_10"}}), item("bare", {}),
        item("codeless", sdk::JsonObject{{"note", "x"}}),
        item("second", sdk::JsonObject{{"qpayments_grant_code", "coins_10"}})};
    expectError("No Credit Package Specified for bare");
    expectError("Incomplete Credit Package Specified for codeless");
    NewEconomyManager::Instance()->Initialize(*InitializationManager::Instance());
    ASSERT_TRUE(runUntil([] { return NewEconomyManager::PurchasesEnabled(); }));

    EXPECT_EQ(NewEconomyManager::getQorvexEconomyItemByPackageName("coins_10")->Id, "second");
    // The map is built anew on each start: the fixture's `coins_5` is gone because the new list
    // lacks it.
    EXPECT_FALSE(NewEconomyManager::getQorvexEconomyItemByPackageName("coins_5"));
    EXPECT_EQ(PurchasablePackage::find("coins_10")->newZItem->Id, "second");
}

} // namespace
} // namespace casino
