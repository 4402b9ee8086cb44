/*
 * Plays the buy-credits jackpot through a test server: a purchase that wins it, a purchase during
 * which somebody else takes it, and a win of zero credits. The server's rules decide the outcome,
 * so they are served before the game starts to the lobby. The tests then compare the client's
 * balance with the server's, because a win is added on the client when the player collects it.
 */
#include "store/sales/BuyCreditsProgressiveWinDialog.h"

#include "core/json/JSON.h"
#include "slots/display/ProgressiveJackpot.h"
#include "tests/store/StoreTest.h"
#include "tests/support/DialogSamples.h"

namespace casino {
namespace {

constexpr const char* jackpotKey = "buy_credits_progressive";

/// Purchases in the experiment of the buy-credits jackpot, whose pool restarts at 2,000,000.
class PurchaseJackpotTest : public StoreTest {
public:
    // The rules are spliced into the settings as raw JSON, so they must be a complete object. The
    // assertion at the end proves that the experiment took effect. A fatal assertion can only
    // stand in a function that returns void, and it leaves this function, not the test that called
    // it.
    void enter(const std::string& rules)
    {
        serve(R"({"login": {"irka": {"buypage_progressive": {"enabled": "true"}}},
            "settings": {"jackpots": {"buy_credits_progressive": )"
            + rules + "}}}");
        startToLobby();
        closeDialogs();
        ASSERT_EQ(ProgressiveJackpot::buyCreditsJackpot, ProgressiveJackpot::find(jackpotKey));
    }

    // Returns as soon as the sheet's button is tapped. What follows depends on the rules, so the
    // caller waits for the dialog it expects.
    void buyFromThePage()
    {
        tap("Middle/Buy");
        waitFor("the buy page", [] { return isShown("5 Buy Option") && !Dialog::isAnimating(); });
        tap("5 Buy Option");
        waitFor("the store's sheet", [] { return showsText("No money is charged."); });
        tap("Sheet/Buy");
    }

    // Also waits out the opening animation, so that a tap or a screenshot does not meet a dialog
    // in motion.
    static bool isWinShowing()
    {
        return Dialog::currentTypeKey() == BuyCreditsProgressiveWinDialog::DIALOG_TYPE && !Dialog::isAnimating();
    }
};

TEST_F(PurchaseJackpotTest, APurchaseThatWinsTheJackpotIsPaidOnCollectAndTheCreditsAgree)
{
    // With no growth the pool stays at its restart value, which lets the test compare exact
    // amounts.
    enter(R"({"every": 1, "growth_per_second": 0})");
    buyFromThePage();
    waitFor("the win", isWinShowing);
    // It opens over the purchase's confirmation, which has an amount of its own.
    EXPECT_EQ(textOf("Buy Credits Progressive Win/Sizer/Amount"), "2,000,000");
    screenshots("buy_credits_progressive_win");
    // Read while the win is still open, so the difference after the tap is the jackpot alone,
    // without the purchase's own coins.
    const int64_t beforeCollect = clientCredits();
    tap("Sizer/Collect");
    waitFor("the win to close", [] { return Dialog::currentTypeKey() != BuyCreditsProgressiveWinDialog::DIALOG_TYPE; });
    EXPECT_EQ(clientCredits(), beforeCollect + 2'000'000);
    closeDialogs();
    EXPECT_EQ(clientCredits(), server.credits());
    expectNoCorrection();
}

TEST_F(PurchaseJackpotTest, AJackpotTakenByAnotherPurchaseIsToastedAndAnotherJackpotIsNot)
{
    enter(R"({"every": 0, "taken_every": 1, "growth_per_second": 0})");
    buyFromThePage();
    waitForDialog("buy_credits_confirm");
    // Notices wait for the dialogs to go.
    closeDialogs();
    waitForText("A PURCHASE JUST TOOK THE JACKPOT!", 30);
    EXPECT_TRUE(showsText("2,000,000"));
    seconds(0.5);
    screenshot("buy_credits_progressive_toaster.png");
    EXPECT_EQ(clientCredits(), server.credits());

    // The first notice has to be gone by now, or its text would still be found below and the last
    // check would fail for the wrong reason.
    seconds(8);
    ProgressiveJackpot::processJackpotTaken(
        JSON::parse(R"({"jackpot_key": "vip_progressive", "credits": 9000000, "first_name": "Anna"})"));
    seconds(2);
    EXPECT_FALSE(showsText("A PURCHASE JUST TOOK THE JACKPOT!"));
}

TEST_F(PurchaseJackpotTest, AWinOfNothingClosesOnceUnpaidAndLeavesThePool)
{
    enter(R"({"every": 0})");
    // Differs from the restart value of 2,000,000, so a pool that was wrongly restarted would be
    // noticed.
    ProgressiveJackpot::buyCreditsJackpot->setPool(3'000'000);
    const int64_t before = clientCredits();
    expectError("BuyCreditsProgressiveWinDialog -- credits is 0.");
    BuyCreditsProgressiveWinDialog::showDialog(0);
    waitFor("the win", [] { return Dialog::currentTypeKey() == BuyCreditsProgressiveWinDialog::DIALOG_TYPE; });
    waitFor("the win to close", [] { return !Dialog::isShowing(); });
    EXPECT_EQ(clientCredits(), before);
    EXPECT_EQ(ProgressiveJackpot::buyCreditsJackpot->pool(), 3'000'000);
}

REGISTER_DIALOG_SAMPLE("buy_credits_progressive_win", [](GameTest&) {
    // The sample does not go through enter(), so it sets the static jackpot itself before the
    // dialog opens.
    ProgressiveJackpot::buyCreditsJackpot = ProgressiveJackpot::find(jackpotKey);
    BuyCreditsProgressiveWinDialog::showDialog(2'500'000);
});

} // namespace
} // namespace casino
