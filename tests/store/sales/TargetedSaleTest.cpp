/*
 * Takes the targeted sale from its two entrances, the message and the call to action, through
 * purchase, expiry and refusal. The fixture serves the enabled deal before the game starts, since
 * the offer is built from login data, and then clears the lobby's dialogs so that they cannot
 * cover it. Outcomes are read from the dialog's texts, from the server's credits and track calls,
 * and from the log.
 */
#include "store/sales/TargetedSaleDialog.h"

#include "core/json/JSON.h"
#include "core/time/GameTimer.h"
#include "core/time/GameTimerRange.h"
#include "features/promotions/DoSomething.h"
#include "features/promotions/MOTDDialogData.h"
#include "platform/base/Strings.h"
#include "store/sales/BRAQAction.h"
#include "tests/store/StoreTest.h"
#include "tests/support/DialogSamples.h"

namespace casino {
namespace {

/// The stand-in's targeted deal sells "coins_10" (260,000 coins, $9.99) at a bonus of 50 percent.
constexpr const char* targetedDeal = R"({"login": {"braq": {"1": {"46": {"enabled": true}}}}})";

class TargetedSaleTest : public StoreTest {
public:
    TargetedSaleTest()
    {
        serve(targetedDeal);
        startToLobby();
        closeDialogs();
    }

    void waitForTheOffer()
    {
        // The type key already matches while the dialog is still sliding in, so the wait also
        // needs the animation to be over before texts are read or buttons tapped.
        waitFor("the targeted sale",
            [] { return Dialog::currentTypeKey() == TargetedSaleDialog::DIALOG_TYPE && !Dialog::isAnimating(); });
    }

    /// How often the server has been told of this answer to the offer.
    int timesCounted(const std::string& genus)
    {
        int times = 0;
        for (const DataNode& call : server.received("track")) {
            const std::string text = call.toText();
            // One track call may carry several events, so every occurrence of the kingdom in its
            // text is visited. The slice from there to the next brace confines the match to the
            // same event, and the quotes around the genus keep longer words that contain it from
            // counting.
            for (size_t at = text.find(TargetedSaleDialog::KINGDOM); at != std::string::npos;
                at = text.find(TargetedSaleDialog::KINGDOM, at + 1)) {
                const size_t end = text.find('}', at);
                if (text.substr(at, end - at).find("\"" + genus + "\"") != std::string::npos)
                    ++times;
            }
        }
        return times;
    }
};

TEST_F(TargetedSaleTest, TheMessageOpensTheOfferAndItsPurchaseCreditsTheServersTotal)
{
    ASSERT_TRUE(BRAQAction::findTargetedSale());
    MOTDDialogData::find("targeted_sale_dialog")->show();
    waitForTheOffer();
    EXPECT_EQ(textOf("Sizer/Message"), "A SPECIAL DEAL FOR YOU, GUEST!");
    // 260,000 coins and half as many again; the former price is that of the same coins without the bonus.
    EXPECT_EQ(textOf("Sizer/Coins/Amount"), "390,000");
    EXPECT_EQ(textOf("Sizer/Prices/New"), "$9.99");
    // 9.99 times 1.5 is 14.985, which is expected to show as $14.98 and not be rounded up to
    // $14.99.
    EXPECT_EQ(textOf("Sizer/Prices/Old"), "$14.98");
    EXPECT_TRUE(isShown("Sizer/Prices/Line"));
    EXPECT_EQ(textOf("Sizer/VIP/Bonus"), "+1,000 VIP POINTS");
    EXPECT_TRUE(isShown("Sizer/Timer/Time"));
    EXPECT_FALSE(isShown("Sizer/EndsSoon"));
    screenshots("targeted_sale");

    const int64_t before = server.credits();
    tap("Sizer/Buy");
    waitFor("the store's sheet", [] { return showsText("No money is charged."); });
    tap("Sheet/Buy");
    waitForDialog("buy_credits_confirm");
    EXPECT_EQ(server.credits(), before + 390'000);
    EXPECT_EQ(clientCredits(), server.credits());
    expectNoCorrection();
    closeDialogs();
}

TEST_F(TargetedSaleTest, TheCallToActionOpensTheOfferAndTheWindowsEndTurnsItDownOnce)
{
    ASSERT_TRUE(DoSomething::getIsValidToSurface("targeted_sale"));
    DoSomething::now("targeted_sale");
    waitForTheOffer();
    const int rejectsBefore = timesCounted("reject");

    const Shared<BRAQAction> deal = BRAQAction::findTargetedSale();
    // The replacement range has already ended when it is set, so the offer expires under the open
    // dialog without a wait for its real window.
    deal->timerRange = makeShared<GameTimerRange>(1, GameTimer::currentTime() - 1);
    waitFor("the offer to close", [] { return !Dialog::isShowing(); });
    EXPECT_EQ(timesLogged("BRAQ Expired"), 1) << "The offer is turned down once, not in every frame of its slide-out.";
    // Time for a second rejection to reach the server, which the exact count below would reveal.
    seconds(15);
    EXPECT_EQ(timesCounted("reject"), rejectsBefore + 1);
}

TEST_F(TargetedSaleTest, AnOfferOfAPackageTheStoreLacksIsRefused)
{
    // The fixture has already logged in with the good deal, so the changed package takes effect
    // through the restart. The error is allowed beforehand because it is expected from then on.
    server.overrideTables(DataNode::parse(
        R"({"login": {"braq": {"1": {"46": {"parameters": {"group1_popcorn_sale_package_1": "coins_7"}}}}}})"));
    allowError("Could not find credit package");
    restart();
    closeDialogs();
    ASSERT_TRUE(BRAQAction::findTargetedSale());
    TargetedSaleDialog::showDialog();
    // No wait for the animation here: the refused offer closes by itself.
    waitFor("the offer", [] { return Dialog::currentTypeKey() == TargetedSaleDialog::DIALOG_TYPE; });
    EXPECT_EQ(timesLogged("The targeted sale's package is unknown; the offer is refused."), 1);
    waitFor("the offer to close", [] { return !Dialog::isShowing(); });
    EXPECT_FALSE(NewEconomyManager::isPurchaseInProgress());
}

REGISTER_DIALOG_SAMPLE("targeted_sale", [](GameTest&) {
    BRAQAction::populateAll(JSON::parse(R"({"1": {"46": {"enabled": true, "parameters": {
        "folder_name": "braq/targeted_sales/JXT/generic", "popcorn_sale_start_date": 1,
        "popcorn_sale_end_date": 2000000000, "group1_popcorn_sale_package_1": "coins_5",
        "group1_popcorn_sale_package_1_bonus": 20}}}})"));
    TargetedSaleDialog::showDialog("");
});

} // namespace
} // namespace casino
