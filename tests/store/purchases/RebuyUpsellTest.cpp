/*
 * Covers the offer to buy a package a second time for more coins, which takes the place of the
 * ordinary purchase confirmation. The offer is primed first with a package, then taken by the next
 * ordinary confirmation, and its own purchase is marked as a rebuy for the server. The offer lives
 * in statics of the dialog, so the tests also check the moments at which these are cleared and at
 * which they must survive.
 */
#include "store/buypage/BuyCreditsTwiceDialog.h"

#include "core/collections/Dict.h"
#include "dialogs/ToDoList.h"
#include "platform/base/Strings.h"
#include "store/purchases/PurchasablePackage.h"
#include "tests/store/StoreTest.h"
#include "tests/support/DialogSamples.h"

namespace casino {
namespace {

/// In the upsell's experiment, with a rebuy of twice the coins.
constexpr const char* upsellOn = R"({"login": {"irka": {"buypage_upsell_rebuy": {"enabled": "true"}}},
    "live_data": {"REPURCHASE_MULTIPLIER": 2}})";

class RebuyUpsellTest : public StoreTest {
public:
    // Takes the type as text, so the same check serves the upsell and both kinds of confirmation.
    static bool isShowing(const std::string& type)
    {
        return Dialog::currentTypeKey() == type && !Dialog::isAnimating();
    }
};

TEST_F(RebuyUpsellTest, APrimedOfferReplacesOneConfirmationAndItsPurchaseBringsTheRebuy)
{
    serve(upsellOn);
    startToLobby();
    closeDialogs();
    tap("Middle/Buy");
    waitFor("the buy page", [] { return isShown("5 Buy Option") && !Dialog::isAnimating(); });
    // The steps up to the sheet are written out here because the offer has to be primed between
    // the opening of the sheet and the tap that buys.
    tap("5 Buy Option");
    waitFor("the store's sheet", [] { return showsText("No money is charged."); });
    // A purchase clears the offer as it starts, so it is primed while the store asks.
    BuyCreditsTwiceDialog::primeBuyTwice(PurchasablePackage::find("coins_5"), 0);
    tap("Sheet/Buy");
    waitFor("the upsell", [] { return skipsVipLevelUps() && isShowing(BuyCreditsTwiceDialog::DIALOG_TYPE); });
    EXPECT_FALSE(BuyCreditsTwiceDialog::isPrimed()) << "The offer is taken by the dialog that shows it.";
    // This is the first purchase: 120,000 coins plus the buy page's 5 percent.
    EXPECT_EQ(textOf("Sizer/Message"), "126,000 coins have been added to your balance.");
    EXPECT_EQ(textOf("Sizer/Description"), "Buy it once more now and get 2 times the coins, for only $4.99!");
    EXPECT_EQ(textOf("Sizer/Buy/Label"), "$4.99");
    // The player's new VIP level adds its 10 percent to the 120,000 coins, and the rebuy doubles them.
    waitFor("the count-up", [] { return textOf("Sizer/Offer/Amount") == "264,000 Coins"; });
    EXPECT_EQ(textOf("Sizer/Offer/VIP"), "500 toward your VIP level");
    screenshots("buy_credits_twice");

    // Taken from the server after the first purchase was paid, so the difference below belongs to
    // the rebuy alone.
    const int64_t before = server.credits();
    tap("Sizer/Buy");
    waitFor("the store's sheet", [] { return showsText("No money is charged."); });
    tap("Sheet/Buy");
    // The offer was used up by the first purchase, so the rebuy ends in the ordinary confirmation
    // and does not lead to another offer.
    waitFor("the ordinary confirmation", [] { return skipsVipLevelUps() && isShowing("buy_credits_confirm"); });
    EXPECT_EQ(server.credits(), before + 264'000);
    EXPECT_EQ(clientCredits(), server.credits());
    expectNoCorrection();
    bool isRebuy = false;
    for (const DataNode& action : server.received("action")) {
        // Each pre_payment overwrites the result, so the last one counts. The first purchase is in
        // the list too and would not tell anything about the rebuy.
        if (action["type"].asString() == "pre_payment")
            isRebuy = containsText(action["ref_str"].toText(), R"("repurchase":"1")");
    }
    EXPECT_TRUE(isRebuy) << "The last purchase is told to the server as a rebuy.";
    closeDialogs();
}

TEST_F(RebuyUpsellTest, TheNewConfirmationIsNeverReplacedAndClosingTheOfferClearsIt)
{
    serve(upsellOn);
    startToLobby();
    closeDialogs();
    const Shared<PurchasablePackage> package = PurchasablePackage::find("coins_5");
    BuyCreditsTwiceDialog::primeBuyTwice(package, 0);
    // Opened through the to-do list with arguments that match a plain purchase of 120,000 coins,
    // so no store is needed.
    ToDoList::addDialog("buy_credits_confirm_new",
        Dict::create(D::TOTAL_CREDITS, int64_t{120'000}, D::BONUS_CREDITS, int64_t{0}, D::VIP_POINTS, 500,
            D::PACKAGE_KEY, "coins_5", D::BASE_CREDITS, int64_t{120'000}));
    waitFor("the new confirmation", [] { return isShowing("buy_credits_confirm_new"); });
    // Still primed, because this type of confirmation does not consume the offer. The second half
    // of the test depends on that.
    EXPECT_TRUE(BuyCreditsTwiceDialog::isPrimed());
    closeDialogs();

    // Only the total is passed; the package to sell comes from the offer primed above.
    BuyCreditsTwiceDialog::showDialog(Dict::create(D::TOTAL_CREDITS, int64_t{120'000}));
    waitFor("the upsell", [] { return isShowing(BuyCreditsTwiceDialog::DIALOG_TYPE); });
    tap("Sizer/Close");
    waitFor("the upsell to close", [] { return !Dialog::isShowing(); });
    // Closing without buying has to clear the offer, its package and the instance, or a later
    // purchase would meet an offer the player had turned down.
    EXPECT_FALSE(BuyCreditsTwiceDialog::isPrimed());
    EXPECT_FALSE(BuyCreditsTwiceDialog::creditPackage);
    EXPECT_FALSE(BuyCreditsTwiceDialog::instance);
}

REGISTER_DIALOG_SAMPLE("buy_credits_twice", [](GameTest&) {
    // Priming comes first, since the dialog reads its package from the primed offer.
    BuyCreditsTwiceDialog::primeBuyTwice(PurchasablePackage::find("coins_10"), 20);
    BuyCreditsTwiceDialog::showDialog(Dict::create(D::TOTAL_CREDITS, int64_t{260'000}));
});

} // namespace
} // namespace casino
