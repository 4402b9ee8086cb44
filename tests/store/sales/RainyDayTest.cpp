/*
 * Drives the rainy-day fund from the server's report to the purchase: the jar in the top bar, its
 * tooltip, the offers, the confirmation and the messages that lead to them. A test hands login
 * tables and an amount to enter, which stores the amount on the server and logs in again so that
 * the client reads it. After that, fundAt can feed further reports straight to
 * RainyDay::processData. The fund and the jar keep state in static members, which some tests set
 * by hand to reach a particular branch.
 */
#include "store/sales/RainyDay.h"

#include "app/player/SlotsPlayer.h"
#include "core/data/CustomPlayerData.h"
#include "core/json/JSON.h"
#include "core/time/GameTimer.h"
#include "dialogs/ToDoList.h"
#include "features/promotions/DoSomething.h"
#include "features/promotions/MOTDDialogData.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTopMVL.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/storage/Settings.h"
#include "platform/templates/Templates.h"
#include "platform/widgets/Sprite.h"
#include "standin/core/Player.h"
#include "store/purchases/PurchasablePackage.h"
#include "store/sales/RainyDayBuyConfirmDialog.h"
#include "store/sales/RainyDayBuyDialog.h"
#include "store/sales/RainyDayEvent.h"
#include "store/sales/RainyDayEventBuyDialog.h"
#include "store/sales/RainyDayEventMOTD.h"
#include "store/sales/RainyDayJarOverlayButton.h"
#include "store/sales/RainyDayMOTD.h"
#include "store/sales/RainyDayMaintenanceMOTD.h"
#include "store/vip/VIPNewIcon.h"
#include "tests/store/StoreTest.h"
#include "tests/support/DialogSamples.h"
#include "ui/WidgetExt.h"

namespace casino {
namespace {

/// The stand-in's fund fills by a tenth of each wager up to 1,000,000, and is bought as "coins_10" ($9.99), struck out
/// against "coins_20".
constexpr const char* fundDeal = R"({"login": {"braq": {"1": {"54": {"enabled": true}}}}})";
// Turns the fund on through its experiment alone, with no deal in the tables.
constexpr const char* fundExperiment = R"({"login": {"irka": {"segmented_rainy_day_fund": {"enabled": "true"}}}})";
// Adds the event to the fund's deal: 50 percent more coins, in a window from 1 to 2,000,000,000
// that is wide enough to hold the clock's present time.
constexpr const char* fundEvent = R"({"login": {"braq": {"1": {"54": {"enabled": true}}},
    "irka": {"rainy_day_percent_more": {"enabled": "true"}}},
    "live_data": {"RAINY_DAY_FUND_PERCENT_MORE": 50, "RAINY_DAY_FUND_MULTIPLIER_AFTER_PURCHASE": 2,
        "RAINY_DAY_FUND_PERCENT_MORE_START_TIME": 1, "RAINY_DAY_FUND_PERCENT_MORE_END_TIME": 2000000000}})";

class RainyDayTest : public StoreTest {
public:
    /// Logs in with this much in the fund.
    void enter(const std::string& tables, int64_t fund)
    {
        // The tables have to be in place before the first login. That login gives the server a
        // player whose fund can be set, and the restart makes the client fetch the new amount
        // instead of keeping the one it read first.
        serve(tables);
        startToLobby();
        server.withPlayer([fund](standin::Player& player) { player.state("rainy_day")["credits"] = fund; });
        restart();
        closeDialogs();
    }

    // Judges by what reached the server, so it also notices a request whose reply changed nothing
    // on the client.
    bool wasAskedForTheFund()
    {
        for (const DataNode& action : server.received("action")) {
            if (action["type"].asString() == "get_rainy_day_data")
                return true;
        }
        return false;
    }

    static void fundAt(int percent)
    {
        // The maximum is 1,000,000, so one percent is 10,000 credits and the amount agrees with
        // the meter: 60 gives 600,000. The report goes to the client alone and leaves the server's
        // fund as it was.
        RainyDay::processData(JSON::parse(R"({"current_credits": )" + std::to_string(percent * 10'000)
            + R"(, "max_credits": 1000000, "rainy_day_package": "coins_10", "meter_percent": )"
            + std::to_string(percent) + "}"));
    }

    /// The other edition's top bar, with its jar.
    void openMVLBar()
    {
        destroy(Overlay::instance()->sceneObject());
        // Lets some frames pass between the removal of the old bar and the making of the new one.
        seconds(0.1);
        const Ref<SceneObject> original = Templates::load("Templates/Overlay/Overlay Panel MVL");
        // Keeps the template's own local position under the anchor, so the bar stands where its
        // layout puts it.
        WidgetExt::attachToAnchor(
            instantiate(original), WidgetExt::SceneAnchor::OVERLAY_CENTER, original->transform()->localPosition());
        seconds(0.5);
    }

    static bool isShowing(const std::string& type)
    {
        // Also waits for the animation to end, so that texts are read and buttons tapped on a
        // dialog that has come to rest.
        return Dialog::currentTypeKey() == type && !Dialog::isAnimating();
    }
    static bool isTooltipShown() { return isShown("Middle/Jar/Tooltip"); }
};

TEST_F(RainyDayTest, WithoutItsDealOrExperimentTheFundIsNeverAskedFor)
{
    enter("{}", 0);
    EXPECT_FALSE(RainyDay::isActive());
    EXPECT_FALSE(wasAskedForTheFund());
}

TEST_F(RainyDayTest, OnceItsExperimentExistsItsRuleHoldsAndTheWindDownAloneKeepsTheFundOff)
{
    // The deal is enabled but the experiment is present and says "false". The experiment wins: the
    // persona flag below is true and the fund is still off. The maintenance flag does not bring it
    // back either.
    enter(R"({"login": {"braq": {"1": {"54": {"enabled": true}}},
        "irka": {"segmented_rainy_day_fund": {"enabled": "false", "show_maintenance": "true"}}}})",
        500'000);
    EXPECT_TRUE(RainyDay::isInBraqPersona);
    EXPECT_FALSE(RainyDay::isActive());
    EXPECT_FALSE(RainyDay::shouldShow());
}

TEST_F(RainyDayTest, TheAmountsOnOfferFollowTheirRulesExactly)
{
    // Fractions are dropped, not rounded: half more than 1,000,001 is 1,500,001.5 and becomes
    // 1,500,001, and a quarter more than 999 is 1,248.75 and becomes 1,248.
    EXPECT_EQ(RainyDay::raisedBy(1'000'001, 50), 1'500'001);
    EXPECT_EQ(RainyDay::raisedBy(999, 25), 1'248);
    // The result fits in 64 bits, but the amount multiplied by 100 or 200 before the division
    // would not, as the limit is about 9.2 quintillion.
    EXPECT_EQ(RainyDay::raisedBy(4'000'000'000'000'000'000, 100), 8'000'000'000'000'000'000) << "No overflow.";

    enter(fundEvent, 600'000);
    ASSERT_TRUE(RainyDayEvent::isActive());
    EXPECT_EQ(RainyDayEvent::percentageMore, 50);
    EXPECT_EQ(RainyDay::credits, 600'000);
    // The fund itself stays at 600,000, and the event's 50 percent, another 300,000, is added in
    // the offer alone.
    EXPECT_EQ(RainyDay::offeredCredits(), 900'000);
    RainyDay::package = nullptr;
    EXPECT_EQ(RainyDayEvent::credits(), 0) << "Nothing is offered without the fund's package.";
}

TEST_F(RainyDayTest, TheJarFillsAndSpeaksAtEachMarkItCrossesAndAFullJarAsksToBeBought)
{
    // Starts at 200,000 of 1,000,000, which is why the meter is expected at 0.2 before a further
    // report comes.
    enter(fundDeal, 200'000);
    ASSERT_TRUE(wasAskedForTheFund());
    ASSERT_TRUE(RainyDay::shouldShow());
    // The jar tested here belongs to this bar, so the bar must be open before the jar's instance
    // is asked for.
    openMVLBar();
    const Held<RainyDayJarOverlayButton> jar = RainyDayJarOverlayButton::instance();
    ASSERT_TRUE(jar);
    EXPECT_TRUE(isShown("Middle/Jar"));
    EXPECT_FALSE(isShown("Middle/Gifts")) << "The jar takes the inbox's place.";
    seconds(1);
    EXPECT_FLOAT_EQ(jar->coinMeter->fillAmount(), 0.2f);

    // A jump over two marks speaks once, of what the jar holds now.
    fundAt(60);
    seconds(1);
    EXPECT_FLOAT_EQ(jar->coinMeter->fillAmount(), 0.6f);
    ASSERT_TRUE(isTooltipShown());
    EXPECT_EQ(textOf("Middle/Jar/Tooltip/Text"),
        "Your jar is <#ffff69>60%</color> full! Take its <#ffff69>600,000</color> "
        "coins for <#ffff69>only $9.99!</color>");
    screenshot("rainy_day_jar_tooltip_16x9.png");
    Screen::setSize({1024, 768});
    // Asks the bar to lay itself out for the new shape before the picture is taken.
    Overlay::instance()->topMVL->adjustForResolution();
    seconds(0.5);
    screenshot("rainy_day_jar_tooltip_4x3.png");
    Screen::setSize({1280, 720});
    seconds(0.5);
    // The tooltip goes away with the shroud. It has to be gone here, or the next check could not
    // tell an old tooltip from a new one.
    Overlay::instance()->hideShroud();
    EXPECT_FALSE(isTooltipShown());

    fundAt(60);
    seconds(1);
    EXPECT_FALSE(isTooltipShown()) << "No mark was crossed.";
    // Reaching 100 opens the offer itself, where 60 brought a tooltip.
    fundAt(100);
    waitFor("the offer", [] { return isShowing(RainyDayBuyDialog::DIALOG_TYPE); });
    closeDialogs();
    fundAt(100);
    seconds(2);
    EXPECT_FALSE(Dialog::isShowing()) << "A jar that stays full asks once.";
    // A fall from 100 to 0 passes the marks downwards, which must bring neither the offer nor a
    // tooltip.
    fundAt(0);
    seconds(2);
    EXPECT_FALSE(Dialog::isShowing());
    EXPECT_FALSE(isTooltipShown());

    // The bar switches the jar off with its other buttons, and greys it.
    Overlay::instance()->topMVL->setButtons(false);
    EXPECT_FALSE(jar->isJarEnabled());
    EXPECT_EQ(jar->spritesToDarken.front()->color(), Color::grey());
    Overlay::instance()->topMVL->setButtons(true);
    EXPECT_TRUE(jar->isJarEnabled());
    EXPECT_EQ(jar->spritesToDarken.front()->color(), Color::white());
}

TEST_F(RainyDayTest, AJarFullAtTheStartOfASessionAsksOnlyAfterItsCooldown)
{
    enter(fundDeal, 1'000'000);
    openMVLBar();
    // The jar checks itself as it is made, as the first check of the session.
    closeDialogs();
    // Taken once before the loop, so that both cases measure their days from the same moment and a
    // renewed time stamp can be told from an old one.
    const int now = GameTimer::currentTime();
    struct Case {
        int daysAgo;
        bool asks;
    };
    // The cooldown lies between the two cases: 3 days, or 259,200 seconds, are too few and 5 days,
    // or 432,000 seconds, are enough.
    for (const Case& expected : {Case{3, false}, Case{5, true}}) {
        Settings::setInt(RainyDayJarOverlayButton::LAST_STARTUP_BUY_KEY, now - expected.daysAgo * 86'400);
        // Without this the jar would remember that it was full already, and the report of 100
        // would cross no mark.
        RainyDayJarOverlayButton::oldMeterPercent = 0;
        fundAt(100);
        seconds(2);
        EXPECT_EQ(isShowing(RainyDayBuyDialog::DIALOG_TYPE), expected.asks) << expected.daysAgo;
        // The time is stored anew when the jar asks and left alone when it does not. The
        // comparison is "at least", because the clock has moved on since now was read.
        EXPECT_EQ(Settings::getInt(RainyDayJarOverlayButton::LAST_STARTUP_BUY_KEY) >= now, expected.asks);
        closeDialogs();
    }
}

TEST_F(RainyDayTest, ATooltipThatHasNothingToSellShowsNothing)
{
    enter(fundDeal, 400'000);
    openMVLBar();
    const Held<RainyDayJarOverlayButton> jar = RainyDayJarOverlayButton::instance();
    ASSERT_TRUE(jar);
    // Removes a tooltip that the jar may have shown on opening at 40 percent, so that the last
    // check concerns the call below.
    Overlay::instance()->hideShroud();
    ASSERT_FALSE(isTooltipShown());
    // These tables hold neither the fund's experiment nor the event, so clearing this flag leaves
    // the tooltip with nothing to offer.
    RainyDay::isInBraqPersona = false;
    expectError("Attempting to show tooltip when neither RainyDayFund nor RainyDayEvent are active.");
    jar->showTooltip();
    EXPECT_FALSE(isTooltipShown());
}

TEST_F(RainyDayTest, BuyingTheFundCreditsTheServersAmountAndEmptiesTheJar)
{
    enter(fundDeal, 600'000);
    RainyDayBuyDialog::showDialog();
    waitFor("the offer", [] { return isShowing(RainyDayBuyDialog::DIALOG_TYPE); });
    EXPECT_EQ(textOf("Sizer/Fund/Amount"), "600,000");
    EXPECT_EQ(textOf("Sizer/Plain/Price"), "$9.99");
    EXPECT_EQ(textOf("Sizer/Plain/Full"), "Your jar is 60% full");
    EXPECT_FALSE(isShown("Sizer/VIP"));
    EXPECT_FALSE(isShown("Sizer/Sale"));
    screenshots("rainy_day_buy_plain");

    // Read before the purchase, so that the rise must equal the 600,000 on offer.
    const int64_t before = server.credits();
    tap("Sizer/Buy");
    waitFor("the store's sheet", [] { return showsText("No money is charged."); });
    tap("Sheet/Buy");
    // A purchase can bring a VIP level-up ahead of the confirmation. The check deals with those
    // each time it is polled, and looks for the confirmation after that.
    waitFor("the confirmation", [] { return skipsVipLevelUps() && isShowing(RainyDayBuyConfirmDialog::DIALOG_TYPE); });
    EXPECT_EQ(textOf("Sizer/Message"), "600,000 coins have been added to your balance.");
    screenshots("rainy_day_buy_confirm");
    EXPECT_EQ(server.credits(), before + 600'000);
    EXPECT_EQ(clientCredits(), server.credits());
    // Equal balances alone would not show a client that first paid the wrong sum and was then put
    // right.
    expectNoCorrection();
    tap("Sizer/Ok");
    // The confirmation's button leads to the emptying of the fund, and an empty fund is no longer
    // shown.
    waitFor("the jar to empty", [] { return RainyDay::credits == 0; });
    EXPECT_FALSE(RainyDay::shouldShow());

    // A purchase that had not been acknowledged would have its confirmation shown again at the
    // next login.
    restart();
    seconds(3);
    EXPECT_NE(Dialog::currentTypeKey(), RainyDayBuyConfirmDialog::DIALOG_TYPE) << "The purchase was acknowledged.";
    EXPECT_EQ(clientCredits(), server.credits());
}

TEST_F(RainyDayTest, UnderTheExperimentTheOfferAddsTheVipBonusAndStrikesOutTheDearerPrice)
{
    enter(fundExperiment, 600'000);
    ASSERT_TRUE(RainyDay::isActive());
    RainyDayBuyDialog::showDialog();
    waitFor("the offer", [] { return isShowing(RainyDayBuyDialog::DIALOG_TYPE); });
    EXPECT_TRUE(isShown("Sizer/Sale"));
    // The two price layouts exclude each other: the sale layout needs a former price, while the
    // VIP line follows the experiment.
    EXPECT_FALSE(isShown("Sizer/Plain"));
    EXPECT_TRUE(isShown("Sizer/VIP"));
    // The row is switched on after the dialog has set its badge, which must still show the player's own level.
    EXPECT_EQ(find("Sizer/VIP/Badge")->component<VIPNewIcon>()->levelIcon->spriteName(),
        formatText("VIP Icon {0}", SlotsPlayer::instance()->vipNewLevel));
    EXPECT_EQ(textOf("Sizer/Sale/New/Price"), "$9.99");
    EXPECT_EQ(textOf("Sizer/Sale/Old/Price"), "$19.99");
    EXPECT_TRUE(Dialog::current()->getDownloadedTexture(1)) << "The red sale badge.";
    screenshots("rainy_day_buy_sale");
    closeDialogs();

    // Without a former price the plain layout shows, with the VIP line.
    RainyDay::oldPackage = nullptr;
    RainyDayBuyDialog::showDialog();
    waitFor("the offer", [] { return isShowing(RainyDayBuyDialog::DIALOG_TYPE); });
    EXPECT_TRUE(isShown("Sizer/Plain"));
    EXPECT_TRUE(isShown("Sizer/VIP"));
    closeDialogs();
}

TEST_F(RainyDayTest, DuringTheEventItsOfferAndMessageShowInsteadAndItsPurchasePaysTheShareMore)
{
    enter(fundEvent, 600'000);
    // Fund and event are both on here. The fund's own message steps back and gives its reason, so
    // that the player is not sent to the smaller offer.
    EXPECT_FALSE(MOTDDialogData::find("motd_rainy_day")->shouldShow());
    EXPECT_TRUE(containsText(
        MOTDDialogData::find("motd_rainy_day")->noShowReason(), "Rainy Day Event is active, which takes priority.\n"));
    ASSERT_TRUE(MOTDDialogData::find("rainy_day_event")->shouldShow());
    DoSomething::now("rainy_day_event");
    waitFor("the event's message", [] { return isShowing(RainyDayEventMOTD::DIALOG_TYPE); });
    EXPECT_EQ(textOf("Sizer/Boost/Percent"), "50%");
    EXPECT_EQ(textOf("Sizer/Boost/Multiplier/Amount"), "2X");
    EXPECT_FALSE(textOf("Sizer/Timer/Time").empty());
    screenshots("rainy_day_event_motd");
    tap("Sizer/Buy");
    waitFor("the event's offer", [] { return isShowing(RainyDayEventBuyDialog::DIALOG_TYPE); });
    // The old amount is the fund and the new one is what the player gets: 600,000 and half as much
    // again, 900,000.
    EXPECT_EQ(textOf("Sizer/Coins/Old"), "600,000");
    EXPECT_EQ(textOf("Sizer/Coins/New"), "You Got 900,000 Coins");
    EXPECT_EQ(textOf("Sizer/Full"), "YOUR JAR IS 60% FULL");
    EXPECT_EQ(textOf("Sizer/Buy/Label"), "$9.99");
    screenshots("rainy_day_event_buy");

    const int64_t before = server.credits();
    tap("Sizer/Buy");
    waitFor("the store's sheet", [] { return showsText("No money is charged."); });
    tap("Sheet/Buy");
    waitFor("the confirmation", [] { return skipsVipLevelUps() && isShowing(RainyDayBuyConfirmDialog::DIALOG_TYPE); });
    // The share is paid by the server too, not just shown: the whole 900,000 arrives there, and
    // the client agrees.
    EXPECT_EQ(server.credits(), before + 900'000);
    EXPECT_EQ(clientCredits(), server.credits());
    closeDialogs();

    // The buy dialog gives way to the event's.
    RainyDayBuyDialog::showDialog();
    waitFor("the event's offer", [] { return isShowing(RainyDayEventBuyDialog::DIALOG_TYPE); });
    closeDialogs();
}

TEST_F(RainyDayTest, TheFundsMessageLeadsToItsOfferAndTheWindDownNoticeShowsOnce)
{
    enter(fundDeal, 300'000);
    EXPECT_TRUE(
        containsText(MOTDDialogData::find("motd_rainy_day")->noShowReason(), "Not high enough XP level (8).\n"));
    // Each message comes as a return's one prompt, the start having shown its own.
    ToDoList::beginArrival();
    RainyDayMOTD::showDialog("motd_rainy_day");
    waitFor("the message", [] { return isShowing(RainyDayMOTD::DIALOG_TYPE); });
    screenshots("rainy_day_motd");
    tap("Sizer/Ok");
    waitFor("the offer", [] { return isShowing(RainyDayBuyDialog::DIALOG_TYPE); });
    closeDialogs();

    // The default is true, so a mark that is missing fails this check just as one that is set
    // does. It takes a stored false to pass.
    EXPECT_FALSE(CustomPlayerData::getBool("rainy_day_maintenance_has_showed", true))
        << "Each report of the fund clears the mark.";
    ToDoList::beginArrival();
    RainyDayMaintenanceMOTD::showDialog("motd_rainy_day_ramp_down");
    waitFor("the notice", [] { return isShowing(RainyDayMaintenanceMOTD::DIALOG_TYPE); });
    screenshots("rainy_day_maintenance_motd");
    // Here the default is false, so it takes a mark that the notice has really stored to pass.
    EXPECT_TRUE(CustomPlayerData::getBool("rainy_day_maintenance_has_showed", false));
    tap("Sizer/Ok");
    waitFor("the notice to close", [] { return !Dialog::isShowing(); });
}

TEST_F(RainyDayTest, AnOfferWithoutThePackageClosesAndAConfirmationWithoutAnEventSendsNothing)
{
    enter(fundDeal, 300'000);
    RainyDay::package = nullptr;
    expectError("Rainy Day dialog shown without package defined.");
    RainyDayBuyDialog::showDialog();
    // Asks for the type alone. This dialog closes by itself, perhaps before its opening animation
    // has ended, so isShowing might never hold.
    waitFor("the offer", [] { return Dialog::currentTypeKey() == RainyDayBuyDialog::DIALOG_TYPE; });
    waitFor("the offer to close", [] { return !Dialog::isShowing(); });

    // Counts the acknowledgements sent so far, adding 1 for each match, so that the check at the
    // end concerns this confirmation and not an earlier one.
    const int accepted = [this] {
        int count = 0;
        for (const DataNode& action : server.received("action"))
            count += action["type"].asString() == "accept_purchased_item";
        return count;
    }();
    RainyDayBuyConfirmDialog::showDialog(1000, "");
    waitFor("the confirmation", [] { return isShowing(RainyDayBuyConfirmDialog::DIALOG_TYPE); });
    tap("Sizer/Ok");
    // Leaves time for a waiting batch of actions to go out. Without the pause, an unchanged count
    // would prove little.
    seconds(12);
    int after = 0;
    for (const DataNode& action : server.received("action"))
        after += action["type"].asString() == "accept_purchased_item";
    EXPECT_EQ(after, accepted);
}

// Samples set the fund's state by hand in place of a login, and must do so before the dialog
// opens, as it is closed again when there is no package.
REGISTER_DIALOG_SAMPLE("rainy_day_buy", [](GameTest&) {
    RainyDay::isInBraqPersona = true;
    RainyDay::credits = 450'000;
    RainyDay::package = PurchasablePackage::find("coins_10");
    RainyDayBuyDialog::showDialog();
});

REGISTER_DIALOG_SAMPLE("rainy_day_event_buy", [](GameTest&) {
    RainyDay::credits = 450'000;
    RainyDay::package = PurchasablePackage::find("coins_10");
    RainyDayEventBuyDialog::showDialog();
});

} // namespace
} // namespace casino
