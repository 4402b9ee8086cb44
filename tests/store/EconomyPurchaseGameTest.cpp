#include "dialogs/Dialog.h"
#include "economy/core/EconomyManager.h"
#include "economy/model/Item.h"
#include "economy/model/TransactionRecord.h"
#include "economy/storage/LocalStorage.h"
#include "sdk/services/QorvexConstants.h"
#include "services/startup/InitializationManager.h"
#include "standin/core/Player.h"
#include "standin/core/World.h"
#include "store/EconomyManager.h"
#include "tests/store/StoreTest.h"

namespace casino {
namespace {

/// The economy library's purchase path of the real game, which the start-up leaves off: the test switches it on as
/// a build with a client id would, and buys a package of the library's catalog on the device's store sheet.
class EconomyPurchaseGameTest : public StoreTest {
public:
    static constexpr const char* package = "coins_5";
    /// The coins of the service's own currency that the package's catalog item brings.
    static constexpr int64_t packageCoins = 120'000;

    EconomyPurchaseGameTest()
    {
        startToLobby();
        closeDialogs();
        switchOn();
    }

    ~EconomyPurchaseGameTest() override { sdk::QorvexConstants::TruvoAndroidClientId = 0; }

    void switchOn()
    {
        sdk::QorvexConstants::TruvoAndroidClientId = 77;
        EconomyManager::Instance()->Initialize(*InitializationManager::Instance());
        // Sandbox builds skip the risk screen; the path is played here as a player's build runs it.
        EconomyManager::qManager().SetDeveloperMode(false);
        waitFor("the library's packages",
            [] { return EconomyManager::getQorvexEconomyItemByPackageName(package) != nullptr; });
    }

    /// Starts the package's purchase and waits for the store's sheet.
    void startBuying()
    {
        EconomyManager::startPurchase(
            EconomyManager::getQorvexEconomyItemByPackageName(package), std::string("purchase-package-") + package);
        waitFor("the store's sheet", [] { return showsText("No money is charged."); });
    }

    size_t notes(const std::string& kind)
    {
        size_t count = 0;
        server.withPlayer([&](standin::Player& player) { count = player.world.notes(kind).size(); });
        return count;
    }

    static std::shared_ptr<economy::TransactionRecord> onlyPurchaseRecord()
    {
        economy::LocalStorage& storage = economy::LocalStorageFactory::GetInstance();
        for (const auto& list : {storage.GetPendingRealTransactions(), storage.GetProcessedRealTransactions(),
                 storage.GetFinishedRealTransactions(), storage.GetFailedRealTransactions()})
            if (!list.empty())
                return list.front();
        return nullptr;
    }

    /// The coins that the service holds for the player, and that the library holds.
    int64_t serviceCoins()
    {
        int64_t coins = -1;
        server.withPlayer([&](standin::Player& player) { coins = player.state("economy").get("balance")[0].asLong(); });
        return coins;
    }

    static int64_t clientCoins() { return economy::EconomyManager::GetInstance().GetVirtualBalance("coins"); }

    bool economyBookedOnce() { return notes("economy_finish") == 1; }

    /// Whether the device holds every purchase that the service booked as reconciled.
    bool everyBookedRecordReconciled()
    {
        List<std::string> ids;
        server.withPlayer([&](standin::Player& player) {
            for (const auto& [orderId, booked] : player.state("economy")["real_money_purchases"].members())
                ids.push_back(orderId);
        });
        return !ids.empty() && std::all_of(ids.begin(), ids.end(), [](const std::string& id) {
            const auto record = economy::LocalStorageFactory::GetInstance().GetTransactionRecord(id);
            return record && record->Status == economy::TransactionStatus::Reconciled;
        });
    }

    /// The record of the purchase that the service booked.
    std::shared_ptr<economy::TransactionRecord> bookedRecord()
    {
        std::string id;
        server.withPlayer([&](standin::Player& player) {
            for (const auto& [orderId, booked] : player.state("economy")["real_money_purchases"].members())
                id = orderId;
        });
        return id.empty() ? nullptr : economy::LocalStorageFactory::GetInstance().GetTransactionRecord(id);
    }
};

TEST_F(EconomyPurchaseGameTest, APackageIsScreenedPaidOnTheSheetBookedGrantedFinishedAndCreditedOnce)
{
    const int64_t before = server.credits();
    startBuying();
    EXPECT_EQ(notes("economy_screen"), 1u);
    screenshots("economy_store_sheet");
    tap("Sheet/Buy");
    waitFor("the purchase to be granted and finished", [this] { return economyBookedOnce(); });
    waitFor("the client's credits", [this] { return clientCredits() == server.credits(); });
    EXPECT_GT(server.credits(), before);
    seconds(2);
    EXPECT_EQ(clientCredits(), server.credits());
    EXPECT_EQ(notes("economy_finish"), 1u);
    waitFor("the record to be reconciled", [this] {
        const auto record = bookedRecord();
        return record && record->Status == economy::TransactionStatus::Reconciled;
    });
}

TEST_F(EconomyPurchaseGameTest, ARejectedScreenNeverReachesTheStore)
{
    serve(R"({"settings": {"economy": {"screen_action": "reject"}}})");
    expectError("PurchaseRejected");
    EconomyManager::startPurchase(
        EconomyManager::getQorvexEconomyItemByPackageName(package), std::string("purchase-package-") + package);
    waitFor("the refusal", [] { return !EconomyManager::isPurchaseInProgress(); });
    EXPECT_FALSE(showsText("No money is charged."));
    EXPECT_FALSE(onlyPurchaseRecord());
}

TEST_F(EconomyPurchaseGameTest, AReceiptTheServiceRefusesForGoodMarksThePurchaseFailed)
{
    const int64_t before = server.credits();
    server.trustStore(false);
    expectError("ServerRejectedRequest");
    startBuying();
    tap("Sheet/Buy");
    waitFor("the refusal", [] {
        const auto record = onlyPurchaseRecord();
        return record && record->Status == economy::TransactionStatus::Failed;
    });
    waitFor("the game to hear of it", [this] { return timesLogged("ServerRejectedRequest") > 0; });
    EXPECT_EQ(server.credits(), before);
    EXPECT_EQ(clientCredits(), before);
}

TEST_F(EconomyPurchaseGameTest, APurchaseCutShortByARestartGoesOnAndIsCreditedOnce)
{
    const int64_t before = server.credits();
    startBuying();
    // The store takes the money, and the app stops before the service has heard of the purchase.
    server.disturb({.kind = standin::Disturbance::Kind::Fail, .path = "InAppPurchase/handle", .times = 1000});
    tap("Sheet/Buy");
    waitFor("the service to turn the purchase away",
        [this] { return timesLogged("EconomyManager::OnPurchaseWarning") > 0; });
    server.calm();
    // The store reports the unclosed purchase to the main purchase path too, which does not sell the service's
    // products and refuses it.
    allowError("Server receipt validation failed");
    restart();
    closeDialogs();
    switchOn();
    waitFor("the purchase to be granted and finished", [this] { return economyBookedOnce(); });
    waitFor("the client's credits", [this] { return clientCredits() == server.credits(); });
    EXPECT_GT(server.credits(), before);
    seconds(2);
    EXPECT_EQ(clientCredits(), server.credits());
    EXPECT_EQ(timesLogged("Close called when there was no dialog"), 0) << "the refusal closes no dialog";
}

TEST_F(EconomyPurchaseGameTest, ARestartAfterARefusedFinishCreditsOnceAndWarnsOfNothing)
{
    const int64_t before = server.credits();
    startBuying();
    // The service grants the purchase but does not hear of its finish, and the app stops before the game has
    // heard of the grant.
    server.disturb({.kind = standin::Disturbance::Kind::Fail, .path = "InAppPurchase/finish", .times = 1000});
    tap("Sheet/Buy");
    waitFor("the grant", [this, before] { return server.credits() > before; });
    const int64_t granted = server.credits();
    EXPECT_EQ(notes("economy_finish"), 0u);
    server.calm();
    allowError("Server receipt validation failed");
    restart();
    // The grant's event reaches the game with the login, whose balance already holds it: the player is shown the
    // purchase, credited once.
    waitForDialog("buy_credits_confirm");
    seconds(1.5);
    screenshots("economy_purchase_after_restart");
    EXPECT_EQ(clientCredits(), granted);
    closeDialogs();
    switchOn();
    // The answer was applied before the app stopped; the transaction sender offers the purchase to the game again
    // on its next round, a minute on.
    ASSERT_TRUE(onlyPurchaseRecord());
    waitFor("the finish to reach the service", [this] { return economyBookedOnce(); }, 90);
    waitFor("the record to be reconciled", [this] {
        const auto record = bookedRecord();
        return record && record->Status == economy::TransactionStatus::Reconciled;
    });
    seconds(2);
    EXPECT_EQ(server.credits(), granted);
    EXPECT_EQ(clientCredits(), granted);
    EXPECT_EQ(timesLogged("found a total mismatch"), 0);
    EXPECT_EQ(timesLogged("Close called when there was no dialog"), 0);
}

TEST_F(EconomyPurchaseGameTest, AGrantWhoseAnswerIsLostIsCreditedOnce)
{
    const int64_t before = server.credits();
    const int64_t coinsBefore = serviceCoins();
    startBuying();
    // The service books and grants the purchase, and the connection breaks before its answer arrives.
    server.disturb({.kind = standin::Disturbance::Kind::LoseReply, .path = "InAppPurchase/handle", .times = 1});
    allowError("The network connection was lost.");
    tap("Sheet/Buy");
    waitFor("the purchase to be granted and finished", [this] { return economyBookedOnce(); }, 90);
    waitFor("the client's credits", [this] { return clientCredits() == server.credits(); });
    waitFor("the record to be reconciled", [this] {
        const auto record = bookedRecord();
        return record && record->Status == economy::TransactionStatus::Reconciled;
    });
    seconds(2);
    EXPECT_GT(server.credits(), before);
    EXPECT_EQ(clientCredits(), server.credits());
    EXPECT_EQ(notes("economy_finish"), 1u);
    EXPECT_EQ(serviceCoins(), coinsBefore + packageCoins);
    EXPECT_EQ(clientCoins(), serviceCoins());
    EXPECT_GE(timesLogged("The network connection was lost."), 1);
    EXPECT_EQ(timesLogged("found a total mismatch"), 0);
    EXPECT_EQ(timesLogged("EconomyManager::OnPurchaseWarning"), 0);
}

TEST_F(EconomyPurchaseGameTest, ARestartOnTheSheetOrBeforeTheGrantIsHeardGoesOnAndCreditsOnce)
{
    enum class Step { OnTheSheet, HandledButNotAnnounced };
    for (const Step step : {Step::OnTheSheet, Step::HandledButNotAnnounced}) {
        const std::string when = step == Step::OnTheSheet ? "on the sheet" : "handled but not announced";
        const int64_t before = server.credits();
        const int64_t coinsBefore = serviceCoins();
        const size_t finishes = notes("economy_finish");
        startBuying();
        if (step == Step::HandledButNotAnnounced) {
            // Every answer to the purchase is lost until the app stops: the service has booked it, the client
            // never hears so.
            server.disturb({.kind = standin::Disturbance::Kind::LoseReply,
                .path = "InAppPurchase/handle",
                .times = standin::Disturbance::always});
            allowError("The network connection was lost.");
            tap("Sheet/Buy");
            waitFor("the grant " + when, [this, before] { return server.credits() > before; });
            seconds(1);
        }
        server.calm();
        // The store reports the unclosed purchase to the main purchase path too, which refuses it.
        allowError("Server receipt validation failed");
        restart();
        closeDialogs();
        switchOn();
        if (step == Step::OnTheSheet) {
            // Nothing was paid: nothing is booked or kept, and the package can be bought again.
            seconds(2);
            EXPECT_EQ(server.credits(), before) << when;
            EXPECT_EQ(clientCredits(), before) << when;
            EXPECT_FALSE(onlyPurchaseRecord()) << when;
            EXPECT_FALSE(EconomyManager::isPurchaseInProgress()) << when;
            startBuying();
            tap("Sheet/Buy");
        }
        waitFor("the purchase to be finished " + when, [&] { return notes("economy_finish") == finishes + 1; }, 90);
        waitFor("the records to be reconciled " + when, [this] { return everyBookedRecordReconciled(); });
        waitFor("the client's credits " + when, [this] { return clientCredits() == server.credits(); });
        closeDialogs();
        seconds(2);
        EXPECT_GT(server.credits(), before) << when;
        EXPECT_EQ(clientCredits(), server.credits()) << when;
        EXPECT_EQ(serviceCoins(), coinsBefore + packageCoins) << when;
        EXPECT_EQ(clientCoins(), serviceCoins()) << when;
        EXPECT_EQ(notes("economy_finish"), finishes + 1) << when;
        EXPECT_EQ(timesLogged("found a total mismatch"), 0) << when;
        EXPECT_EQ(timesLogged("Close called when there was no dialog"), 0) << when;
    }
}

TEST_F(EconomyPurchaseGameTest, ACancelOnTheSheetReachesTheGame)
{
    startBuying();
    tap("Sheet/Cancel");
    waitFor("the cancel", [this] { return timesLogged("EconomyManager::OnPurchaseCancel - Package: coins_5") == 1; });
    EXPECT_FALSE(onlyPurchaseRecord());
}

} // namespace
} // namespace casino
