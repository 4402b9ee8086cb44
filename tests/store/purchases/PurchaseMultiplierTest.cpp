/*
 * Follows the wheel that is offered after a purchase: its spin buys the same package again and
 * multiplies the credits by the wedge the server picked. Some tests go through the buy page and
 * the test server, and compare the balance before the spin, before the collect and after it.
 * Others open the dialog directly with made-up arguments to reach its odd cases. The package to
 * buy again is held in a static of the dialog, so each opening has to set it anew.
 */
#include "store/sales/BuyCreditsMultiplierDialog.h"

#include "core/collections/Dict.h"
#include "core/json/JSON.h"
#include "platform/base/Strings.h"
#include "platform/scene/Transform.h"
#include "platform/widgets/Label.h"
#include "store/purchases/PurchasablePackage.h"
#include "tests/store/StoreTest.h"
#include "tests/support/DialogSamples.h"

namespace casino {
namespace {

/// Each test's wheel lands on its third wedge, of five times.
constexpr const char* wheelOn = R"({"login": {"irka": {"postbuy_purchasemultiplier": {"enabled": "true"}}},
    "settings": {"purchase_multiplier": {"wedges": {"wedge_2x": {"weight": 0}, "wedge_3x": {"weight": 0},
        "wedge_5x": {"weight": 1}, "wedge_2x_b": {"weight": 0}, "wedge_4x": {"weight": 0}, "wedge_10x": {"weight": 0},
        "wedge_3x_b": {"weight": 0}, "wedge_6x": {"weight": 0}}}}})";

// Builds what the dialog needs to open without a purchase before it. The key decides which package
// the spin sells, and the values give the wedges in order, so the position of an entry is also its
// slice on the wheel.
Shared<Dict> wheelArgs(const std::string& packageKey, const OrderedMap<std::string, int64_t>& values)
{
    return Dict::create(D::TOTAL_CREDITS, int64_t{120'000}, D::PACKAGE_KEY, packageKey, D::VALUES, values);
}

// Eight entries make slices of 45 degrees. The multipliers 2 and 3 occur twice, so a wedge is told
// apart by its key and not by its value.
const OrderedMap<std::string, int64_t> eightWedges = {
    {"a", 2}, {"b", 3}, {"c", 5}, {"d", 2}, {"e", 4}, {"f", 10}, {"g", 3}, {"h", 6}};

class PurchaseMultiplierTest : public StoreTest {
public:
    // True only once the dialog has stopped animating, since the tests tap and read it right
    // afterwards.
    static bool isWheelShowing()
    {
        return Dialog::currentTypeKey() == BuyCreditsMultiplierDialog::DIALOG_TYPE && !Dialog::isAnimating();
    }

    // Looks the dialog up afresh on each call, so it is meant for use after isWheelShowing() has
    // come true.
    static Ref<BuyCreditsMultiplierDialog> wheel() { return Dialog::current().as<BuyCreditsMultiplierDialog>(); }

    /// Buys the buy page's package of 120,000 coins and its 5 percent, and takes its confirmation into the wheel.
    void buyIntoTheWheel()
    {
        tap("Middle/Buy");
        waitFor("the buy page", [] { return isShown("5 Buy Option") && !Dialog::isAnimating(); });
        buyOnTheSheet("5 Buy Option");
        // The first purchase can raise the VIP level, so the wait deals with level-up dialogs on
        // each try before it looks for the wheel.
        waitFor("the wheel", [] { return skipsVipLevelUps() && isWheelShowing(); });
    }

    // Returns right after the purchase is confirmed, with the wheel yet to turn, so that one test
    // can wait for the total and another can restart in the middle of the spin.
    void spin()
    {
        tap("Sizer/Main/Offer/Spin");
        waitFor("the store's sheet", [] { return showsText("No money is charged."); });
        tap("Sheet/Buy");
    }

    void openWheel(const Shared<Dict>& args)
    {
        BuyCreditsMultiplierDialog::showDialog(args);
        waitFor("the wheel", isWheelShowing);
    }
};

TEST_F(PurchaseMultiplierTest, TheSpinBuysThePackageAgainAndCollectsItsCreditsTimesTheServersWedge)
{
    serve(wheelOn);
    startToLobby();
    closeDialogs();
    buyIntoTheWheel();
    EXPECT_EQ(textOf("Sizer/Banner/Label"), "MULTIPLY YOUR PURCHASE");
    // The package's 120,000 coins and the buy page's 5 percent, which is 6,000.
    EXPECT_EQ(textOf("Sizer/Main/Subheader"), "126,000 coins have been added to your balance.");
    EXPECT_EQ(textOf("Sizer/Main/Wheel/Turn/Wedge0"), "2X");
    EXPECT_EQ(textOf("Sizer/Main/Wheel/Turn/Wedge5"), "10X");
    screenshots("buy_credits_multiplier_offer");

    const int64_t beforeSpin = clientCredits();
    spin();
    // The player's VIP level from the first purchase adds its 10 percent to the second.
    waitFor("the total", [] {
        return skipsVipLevelUps() && isWheelShowing() && textOf("Sizer/Main/Results/Total/Amount") == "660,000";
    });
    // The third wedge is under the pointer, two slices round.
    EXPECT_NEAR(wheel()->wheelSpin->transform()->eulerAngles().z, 90, 0.5);
    // There is no way out but the collect button, because the credits are still to be added.
    EXPECT_FALSE(isShown("Sizer/Close"));
    EXPECT_EQ(textOf("Sizer/Main/Results/Purchase/Amount"), "132,000");
    EXPECT_EQ(textOf("Sizer/Main/Results/Multiplier/Amount"), "5");
    screenshots("buy_credits_multiplier_results");
    EXPECT_EQ(clientCredits(), beforeSpin) << "Nothing is added before the collect.";
    tap("Sizer/Main/Collect");
    waitFor("the wheel to close", [] { return skipsVipLevelUps() && !Dialog::isShowing(); });
    EXPECT_EQ(clientCredits(), beforeSpin + 660'000);
    EXPECT_EQ(clientCredits(), server.credits());
    expectNoCorrection();

    // The spin bought the same package, as a multiplier purchase, and was acknowledged.
    bool isSpinBought = false;
    // The purchase from the buy page is a pre_payment for coins_5 as well, but without the
    // multiplier mark. Hence the results are joined with "or": one marked action among them is
    // enough.
    for (const DataNode& action : server.received("action")) {
        if (action["type"].asString() == "pre_payment" && action["package_name"].asString() == "coins_5")
            isSpinBought = isSpinBought || containsText(action["ref_str"].toText(), "is_multiplier_purchase");
    }
    EXPECT_TRUE(isSpinBought);
    // A new login would bring back a spin that was never acknowledged. The three seconds give such
    // a dialog time to appear before the test concludes that it does not.
    restart();
    seconds(3);
    EXPECT_NE(Dialog::currentTypeKey(), BuyCreditsMultiplierDialog::DIALOG_TYPE);
}

TEST_F(PurchaseMultiplierTest, ASpinThePlayerDidNotSeeIsSummedUpAtTheNextLoginWithoutAddingAgain)
{
    serve(wheelOn);
    startToLobby();
    closeDialogs();
    buyIntoTheWheel();
    spin();
    // The sparkle shows that the purchase went through and the wheel is turning. Restarting
    // earlier could leave no spin to sum up.
    waitFor("the wheel to turn", [] { return isShown("Sizer/Main/Wheel/Sparkle"); });
    restart();
    waitFor("the missed spin", [] { return skipsVipLevelUps() && isWheelShowing(); });
    EXPECT_EQ(textOf("Sizer/Banner/Label"), "MISSED SPIN");
    EXPECT_FALSE(isShown("Sizer/Close"));
    EXPECT_FALSE(isShown("Sizer/Main/Subheader"));
    EXPECT_EQ(wheel()->background->localScale().y, BuyCreditsMultiplierDialog::MISSED_SPIN_DIALOG_HEIGHT);
    // The wheel stands on the winning wedge from the start here, third slice at twice 45 degrees,
    // without a new spin.
    EXPECT_NEAR(wheel()->wheelSpin->transform()->eulerAngles().z, 90, 0.5);
    // The button and the final total are awaited separately, because the amount counts up and may
    // still be short of 660,000 when the button is there.
    waitFor("the total", [] { return isShown("Sizer/Main/Collect") && textOf("Sizer/Main/Collect/Label") == "OK"; });
    waitFor("the rollup", [] { return textOf("Sizer/Main/Results/Total/Amount") == "660,000"; });
    screenshots("buy_credits_multiplier_missed");
    // The credits of the missed spin are part of the balance that came with the login. Closing the
    // summary must therefore leave the client's count alone, or it would run ahead of the
    // server's.
    const int64_t before = clientCredits();
    tap("Sizer/Main/Collect");
    waitFor("the summary to close", [] { return Dialog::currentTypeKey() != BuyCreditsMultiplierDialog::DIALOG_TYPE; });
    EXPECT_EQ(clientCredits(), before);
    closeDialogs();
    EXPECT_EQ(clientCredits(), server.credits());

    restart();
    seconds(3);
    EXPECT_NE(Dialog::currentTypeKey(), BuyCreditsMultiplierDialog::DIALOG_TYPE) << "The summary was acknowledged.";
}

TEST_F(PurchaseMultiplierTest, EachWheelSellsItsOwnPackageAndAWheelWithoutOneCannotSpin)
{
    startToLobby();
    closeDialogs();
    // Two different keys in a row show that the second wheel replaces the package remembered by
    // the first.
    for (const char* key : {"coins_5", "coins_10"}) {
        openWheel(wheelArgs(key, eightWedges));
        ASSERT_TRUE(BuyCreditsMultiplierDialog::lastPackagePurchased);
        EXPECT_EQ(BuyCreditsMultiplierDialog::lastPackagePurchased->package->keyName, key);
        EXPECT_TRUE(isShown("Sizer/Main/Offer/Spin"));
        tap("Sizer/Close");
        waitFor("the wheel to close", [] { return !Dialog::isShowing(); });
    }

    expectError("The fallback Package coin_package_2 could not be found in the buy page default packages.");
    expectError("There is no package to buy again, so the wheel cannot be spun.");
    // The key is in neither the package table nor the buy page's defaults. The remembered package
    // is cleared rather than left at coins_10, the spin button is hidden, and the player can still
    // close the dialog.
    openWheel(wheelArgs("coin_package_2", eightWedges));
    EXPECT_FALSE(BuyCreditsMultiplierDialog::lastPackagePurchased);
    EXPECT_FALSE(isShown("Sizer/Main/Offer/Spin"));
    EXPECT_TRUE(isShown("Sizer/Close"));
}

TEST_F(PurchaseMultiplierTest, AGrantThatNamesNoWedgeOfTheWheelIsGrantedTheOrdinaryWay)
{
    startToLobby();
    closeDialogs();
    openWheel(wheelArgs("coins_5", eightWedges));
    const Ref<BuyCreditsMultiplierDialog> dialog = wheel();
    expectError("Multiplier purchase made with no win_index provided in the credits event!");
    // The return value tells the caller whether to grant the credits itself. True means the wheel
    // has no part in this purchase, as here where no wedge is named.
    EXPECT_TRUE(dialog->purchaseSucceeded(JSON::parse(R"({"credits": 1000})")));
    expectError("Multiplier purchase names the wedge z, which the wheel does not have.");
    EXPECT_TRUE(dialog->purchaseSucceeded(JSON::parse(R"({"credits": 1000, "win_id": "z"})")));
    EXPECT_TRUE(isShown("Sizer/Main/Offer/Spin")) << "The offer stays as it was.";

    // Wedge b is on the wheel, so the dialog takes over the grant and returns false. Its
    // multiplier is 3, which turns 1000 credits into 3000, and as the second entry it stops one
    // slice round, at 45 degrees.
    EXPECT_FALSE(dialog->purchaseSucceeded(JSON::parse(R"({"credits": 1000, "win_id": "b", "event": "e1"})")));
    EXPECT_EQ(dialog->creditsAdded, 3000);
    waitFor("the collect button", [] { return isShown("Sizer/Main/Collect"); });
    EXPECT_NEAR(dialog->wheelSpin->transform()->eulerAngles().z, 45, 0.5);
}

TEST_F(PurchaseMultiplierTest, WedgesThatDoNotMatchTheLabelsLeaveThemAsTheyAre)
{
    startToLobby();
    closeDialogs();
    expectError("Different amount of wheel wedge labels than wheel multipliers provided.");
    // Three values cannot fill eight labels, so none is written and the placeholder text stays.
    openWheel(wheelArgs("coins_5", {{"a", 2}, {"b", 5}, {"c", 10}}));
    EXPECT_EQ(textOf("Sizer/Main/Wheel/Turn/Wedge0"), "?X");
    EXPECT_TRUE(isShown("Sizer/Close"));
    // The back key works like the close button as long as the wheel has not been spun.
    pressKey(KeyCode::Escape);
    waitFor("the back button to close it", [] { return !Dialog::isShowing(); });
}

REGISTER_DIALOG_SAMPLE("buy_credits_multiplier",
    [](GameTest&) { BuyCreditsMultiplierDialog::showDialog(wheelArgs("coins_5", eightWedges)); });

} // namespace
} // namespace casino
