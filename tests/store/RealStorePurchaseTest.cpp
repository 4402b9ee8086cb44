#include "app/player/SlotsPlayer.h"
#include "core/data/PlayerResource.h"
#include "dialogs/Dialog.h"
#include "platform/base/Files.h"
#include "platform/device/Device.h"
#include "platform/device/StoreBilling.h"
#include "store/NewEconomyManager.h"
#include "store/purchases/PurchasablePackage.h"
#include "tests/support/GameTest.h"

namespace casino {
namespace {

constexpr int64_t PACKAGE_CREDITS = 120'000;

/// What the buy page promises for the package at the player's VIP level, which the server must pay.
int64_t promisedCredits()
{
    return PurchasablePackage::find("coins_5")->totalCredits(0, true, 0);
}

/// The whole game buying through the purchase library, the device's store sheet and the stand-in's payments back end.
class RealStorePurchaseTest : public GameTest {
public:
    RealStorePurchaseTest()
    {
        startToLobby();
        closeDialogs();
        before = server.credits();
    }

    void buy()
    {
        ASSERT_TRUE(NewEconomyManager::PurchasesEnabled());
        PurchasablePackage::find("coins_5")->makePurchase();
    }

    void buyOnTheSheet()
    {
        buy();
        tap("Sheet/Buy");
    }

    void waitForConfirmation() { waitForDialog("buy_credits_confirm"); }

    static int64_t clientCredits() { return SlotsPlayer::instance()->credits->amount; }

    /// Waits until the purchase has ended for the game and its notice has gone, and closes the VIP level that the
    /// first purchase brings.
    void waitForTheEnd()
    {
        waitFor("the purchase to end", [] {
            return !NewEconomyManager::isPurchaseInProgress() && Dialog::currentTypeKey() != "buy_credits_confirm";
        });
        closeDialogs();
        seconds(5);
    }

    int64_t before = 0;
};

TEST_F(RealStorePurchaseTest, APackageBoughtOnTheStoreSheetCreditsTheServersBalance)
{
    buy();
    waitFor("the store's sheet", [] { return showsText("No money is charged."); });
    screenshot("store_sheet.png");
    tap("Sheet/Buy");
    waitForConfirmation();
    EXPECT_EQ(server.credits(), before + PACKAGE_CREDITS);
    EXPECT_EQ(clientCredits(), server.credits());
    tap("Sizer/Ok");
    waitForTheEnd();
    EXPECT_EQ(clientCredits(), before + PACKAGE_CREDITS);
    EXPECT_TRUE(platform::StoreBilling::current().ownedPurchases().empty());
}

TEST_F(RealStorePurchaseTest, ACancelAStoreErrorOrAFailedValidationCreditsNothing)
{
    enum class Way { Cancel, StoreError, FailedValidation };
    for (const Way way : {Way::Cancel, Way::StoreError, Way::FailedValidation}) {
        platform::StoreBilling& store = platform::StoreBilling::current();
        store.asksPlayer = way == Way::Cancel;
        store.outcome = way == Way::StoreError ? platform::ServiceOutcome::Fail : platform::ServiceOutcome::Succeed;
        server.trustStore(way != Way::FailedValidation);
        allowError("OnPurchaseError");
        allowError("receipt validation failed");

        buy();
        if (way == Way::Cancel)
            tap("Sheet/Cancel");
        waitForTheEnd();
        EXPECT_EQ(server.credits(), before) << static_cast<int>(way);
        EXPECT_EQ(clientCredits(), before) << static_cast<int>(way);
    }
}

TEST_F(RealStorePurchaseTest, ASheetLeftOpenTimesOutAndAPurchaseMadeLaterStillCredits)
{
    expectError("Purchase timed out.");
    buy();
    waitFor("the time-out", [] { return showsText("taking a long time"); }, 90);
    seconds(1);
    screenshot("purchase_timeout.png");
    EXPECT_EQ(clientCredits(), before);

    tap("Sheet/Buy");
    waitForConfirmation();
    EXPECT_EQ(clientCredits(), before + PACKAGE_CREDITS);
    EXPECT_EQ(server.credits(), before + PACKAGE_CREDITS);
}

TEST_F(RealStorePurchaseTest, APurchaseStoppedAtEachStepIsCreditedOnceAfterARestart)
{
    enum class Step { OnTheSheet, PaidButNotValidated, ValidatedButNotAnnounced };
    int64_t expected = before;
    for (const Step step : {Step::OnTheSheet, Step::PaidButNotValidated, Step::ValidatedButNotAnnounced}) {
        if (step == Step::PaidButNotValidated)
            server.disturb({.path = "iap/v3/transactions", .times = standin::Disturbance::always});
        if (step == Step::ValidatedButNotAnnounced)
            server.disturb({.kind = standin::Disturbance::Kind::LoseReply,
                .path = "game.php",
                .action = {},
                .times = standin::Disturbance::always});
        allowError("Encountered a ServiceClient error");
        allowError("Server receipt validation could not be completed");
        allowError("The network connection was lost.");
        allowError("found a total mismatch after adding credits to the user.");
        // The first purchase makes a silver member, whose purchases bring a tenth more.
        const int64_t promised = promisedCredits();
        EXPECT_EQ(promised, step == Step::ValidatedButNotAnnounced ? PACKAGE_CREDITS * 11 / 10 : PACKAGE_CREDITS);
        buy();
        if (step == Step::OnTheSheet) {
            waitFor("the store's sheet", [] { return showsText("No money is charged."); });
        } else {
            tap("Sheet/Buy");
            seconds(5);
            expected += promised;
        }
        server.calm();
        restart();
        waitFor("the credits", [&] { return clientCredits() == expected; });
        closeDialogs();
        seconds(5);
        EXPECT_EQ(server.credits(), expected);
        EXPECT_EQ(clientCredits(), expected);
    }
}

TEST_F(RealStorePurchaseTest, APurchaseOwnedInTheStoresOlderFileIsSignedOnceAndCreditedOnce)
{
    // The store's file as it was before the store's server signed anything: an order of the store's own, unconsumed.
    const std::string path = Files::joinPath(Device::filesFolder(), "store_purchases.json");
    const DataNode older = DataNode::object({{"owned",
        DataNode::array({DataNode::object({{"order_id", "LOCAL.older-1"}, {"product_id", "example.luckyreels.coins_5"},
            {"token", "0123456789abcdef"}, {"time", int64_t{1'700'000'000'000}}})})}});
    ASSERT_TRUE(Files::write(path, older.toText()));
    restart();
    waitFor("the credits", [this] { return clientCredits() == before + PACKAGE_CREDITS; });
    closeDialogs();
    seconds(5);
    EXPECT_EQ(server.credits(), before + PACKAGE_CREDITS);
    EXPECT_TRUE(platform::StoreBilling::current().ownedPurchases().empty()) << "consumed once granted";

    // Put back as it was, it is the same order: the store's server signed it once, and it is granted no more.
    ASSERT_TRUE(Files::write(path, older.toText()));
    restart();
    closeDialogs();
    seconds(5);
    EXPECT_EQ(server.credits(), before + PACKAGE_CREDITS);
    EXPECT_EQ(clientCredits(), server.credits());
}

/// The same on a device whose maker runs the second store, whose purchases carry no signature of their own.
class SecondStorePurchaseTest : public GameTest {
public:
    SecondStorePurchaseTest()
    {
        Device::facts().manufacturer = "Amazon";
        startToLobby();
        closeDialogs();
    }
    ~SecondStorePurchaseTest() override { Device::facts().manufacturer = maker; }

    const std::string maker = Device::facts().manufacturer;
};

TEST_F(SecondStorePurchaseTest, APackageBoughtOnTheSecondStoreCreditsTheServersBalance)
{
    const int64_t before = server.credits();
    ASSERT_TRUE(NewEconomyManager::PurchasesEnabled());
    PurchasablePackage::find("coins_5")->makePurchase();
    waitFor("the store's sheet", [] { return showsText("No money is charged."); });
    tap("Sheet/Buy");
    waitForDialog("buy_credits_confirm");
    EXPECT_EQ(server.credits(), before + PACKAGE_CREDITS);
    EXPECT_EQ(SlotsPlayer::instance()->credits->amount, server.credits());
    // That store's plug-in closes a purchase by its receipt.
    waitFor("the purchase to be closed", [] {
        for (const std::string& call : platform::StoreBilling::current().calls) {
            if (call.starts_with("consume ") && call.find("\"receipt_id\"") != std::string::npos)
                return true;
        }
        return false;
    });
}

} // namespace
} // namespace casino
