/*
 * Drives the store's dialogs in the running game and compares what the rows promise with the
 * server's balance and the client's balance after the purchase. A test shapes the served data or
 * the player first, then brings up the game, clears the dialogs that greet the player and opens
 * the dialog it is about. The fixture's helpers hold the steps that several tests share: reaching
 * the buy page, standing in a machine with zero credits, buying there and spinning once more. The
 * sample functions near the end fill BRAQAction from JSON literals rather than from served data,
 * and are registered by dialog type; one of them also feeds a test.
 */
#include "app/GameState.h"
#include "app/Glb.h"
#include "app/player/SlotsPlayer.h"
#include "core/data/PlayerResource.h"
#include "core/json/JSON.h"
#include "core/time/GameTimerRange.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "dialogs/scrollers/PageScroller.h"
#include "features/promotions/carousel/CarouselData.h"
#include "features/promotions/carousel/LobbyCarousel.h"
#include "lobby/MainLobby.h"
#include "media/text/Localize.h"
#include "platform/base/Format.h"
#include "platform/device/StoreBilling.h"
#include "platform/render/Screen.h"
#include "platform/text/RichText.h"
#include "slots/display/SpinPanel.h"
#include "slots/games/SlotBaseGame.h"
#include "standin/core/Player.h"
#include "store/NewEconomyManager.h"
#include "store/sales/BRAQAction.h"
#include "store/sales/BRAQSale.h"
#include "store/sales/BRAQSaleDialog.h"
#include "store/sales/BuyCreditsDialog.h"
#include "store/sales/BuyPagePerk.h"
#include "store/sales/BuyPagePerkMOTD.h"
#include "store/sales/NeedCreditsMultiDialog.h"
#include "store/sales/SubscriptionEventCenterDialog.h"
#include "tests/store/StoreTest.h"
#include "tests/support/DialogSamples.h"
#include "tests/support/GameTest.h"

namespace casino {
namespace {

/// The buy page of the real game, from the lobby's buy button through the device's store sheet to the server's
/// balance, and the offer that a player gets who cannot pay for a spin.
class BuyPageTest : public StoreTest {
public:
    /// Puts the buy page's second package on a sale of this many percent.
    void serveSale(int percent)
    {
        // The deal is part of the login data, so this has to be called before the game starts up.
        // The percent goes in as a bare number between two pieces of JSON, and the six closing
        // braces match the six opened in the first piece.
        serve(R"({"login": {"braq": {"1": {"57": {"parameters": {"group1_popcorn_sale_package_2_sale_bonus_pct": )"
            + std::to_string(percent) + "}}}}}}");
    }

    // Needs the lobby with no dialog over it, since the button belongs to the lobby's own panel.
    // Rows are numbered from the dearest, 1, down to the cheapest, 6, so the deal's package 2 is
    // found in row 5.
    void openBuyPage()
    {
        tap("Middle/Buy");
        // Type, end of the animation and a visible row are awaited together, so that the texts and
        // taps that follow meet a finished page.
        waitFor("the buy page", [] {
            return Dialog::currentTypeKey() == "buy_credits" && !Dialog::isAnimating() && isShown("1 Buy Option");
        });
    }

    // True when the player could spin at once. The game is tested first, so in the lobby the check
    // ends there and the spin panel is not touched. Pending tasks count as busy, because a queued
    // dialog could still come up over the machine.
    static bool isIdle()
    {
        const Held<SlotBaseGame> game = SlotBaseGame::instance();
        return game && !game->isGameBusy() && SpinPanel::instance()->isButtonsEnabled && !ToDoList::hasTask()
            && !Dialog::isShowing();
    }

    /// Brings the player into a machine with no credits at all.
    void enterAMachineWithNoCredits()
    {
        // The machine is visited once while the player can still pay, and the balance is emptied
        // after that. The later entry is then a return to a known machine.
        startToLobby();
        closeDialogs();
        openMachine("orchard01");
        waitFor("the machine", isIdle);
        // This changes the server's side; the restart below makes the client take the zero over,
        // which the last line of the method checks.
        server.setCredits(0);
        restart();
        // After the restart the game may come up in the lobby or straight back in the machine, so
        // either one ends the wait, and the machine is opened only if the game is not in it
        // already.
        waitFor("the machine or the lobby", [] { return GameState::isMainLobby() || SlotBaseGame::instance(); });
        closeDialogs();
        if (!SlotBaseGame::instance())
            openMachine("orchard01");
        waitFor("the machine", isIdle);
        EXPECT_EQ(clientCredits(), 0);
    }

    /// Buys on the store's sheet from an offer over a machine, for a player who had nothing, and spins on.
    void buyInTheMachine(const std::string& button, int64_t bought)
    {
        // Expects the offer to be open and the balance to be zero: `bought` is compared with the
        // whole balance, not with a difference.
        tap(button);
        waitFor("the store's sheet", [] { return showsText("No money is charged."); });
        tap("Sheet/Buy");
        waitForDialog("buy_credits_confirm");
        // The server has booked the purchase by the time the confirmation shows. The client's
        // balance is compared later, once the confirmation is closed and the machine is idle
        // again.
        EXPECT_EQ(server.credits(), bought);
        tap("Sizer/Ok");
        // The first purchase makes the player a VIP member, which is announced over the machine.
        closeDialogs();
        waitFor("the machine", isIdle);
        EXPECT_EQ(clientCredits(), bought);
        spinOnWithTheServersBalance(bought);
    }

    /// Spins once more, and sees the client's balance follow the server's.
    void spinOnWithTheServersBalance(int64_t bought)
    {
        // A forced loss makes the outcome certain: the bet is gone and no win refills it, so the
        // strict comparison with `bought` holds.
        server.force("orchard01", "loss");
        tap("Go/Spin");
        // Gives the spin time to begin. Without the pause the wait below could be met by the idle
        // state from before the tap.
        seconds(1);
        waitFor("the spin to end", isIdle);
        EXPECT_LT(server.credits(), bought);
        EXPECT_EQ(clientCredits(), server.credits());
        expectNoCorrection();
    }
};

// Player without VIP bonus and without sale, which is the baseline for the figures in the other
// tests. It also covers the ways out of the page: to the subscription's page and through the close
// button.
TEST_F(BuyPageTest, TheBuyButtonOpensThePageWithEveryPackageItsPriceAndBonus)
{
    startToLobby();
    closeDialogs();
    openBuyPage();
    screenshots("buy_page");

    EXPECT_EQ(textOf("6 Buy Option/Price/Label"), "$1.99");
    EXPECT_EQ(textOf("6 Buy Option/Total"), "40,000");
    EXPECT_FALSE(isShown("6 Buy Option/Base")) << "A package without a bonus shows its amount once.";
    // Package 2 carries a bonus of 5 percent: 120,000 * 1.05 = 126,000. Having two different
    // amounts is what brings up the base line, which the cheapest row lacks.
    EXPECT_EQ(textOf("5 Buy Option/Base"), "120,000");
    EXPECT_EQ(textOf("5 Buy Option/Total"), "126,000");
    // The style is a set of flags, so the strikethrough bit is tested by itself and other styles
    // on the label do not matter.
    EXPECT_TRUE(find("5 Buy Option/Base")->component<RichText>()->fontStyle & RichText::Strikethrough)
        << "The coins before the bonus read as a figure struck out, not as a second price.";
    EXPECT_EQ(textOf("1 Buy Option/Price/Label"), "$99.99");
    EXPECT_EQ(textOf("1 Buy Option/Vip/Points"), "+10,000");
    EXPECT_TRUE(isShown("1 Buy Option/BestValue")) << "The dearest package is the best value.";
    EXPECT_TRUE(isShown("3 Buy Option/MostPopular"));
    EXPECT_FALSE(isShown("5 Buy Option/Sale")) << "Without a sale no row shows a sale badge.";
    EXPECT_FALSE(BRAQAction::isSaleActive());
    // A player without a VIP bonus is told what VIP points bring.
    EXPECT_TRUE(isShown("Sizer/Page/Vip/Earn"));
    EXPECT_FALSE(isShown("Sizer/Page/Vip/Bonus"));
    // The subscription's offer stands right of the middle, over the line on the store rather than across it.
    ASSERT_TRUE(isShown("Sizer/Page/Subscription/Label"));
    // Y grows upwards here, so the label has to be more than 20 above the line on the store.
    EXPECT_GT(screenPointOf(find("Sizer/Page/Subscription/Label")).y, screenPointOf(find("Sizer/Page/Secure")).y + 20);
    EXPECT_EQ(textOf("Sizer/Page/Subscription/Label"), "Get 50,000 coins every day for $9.99");

    // The offer is a button, which leads to the subscription's page.
    tap("Sizer/Page/Subscription");
    waitFor("the subscription's page",
        [] { return Dialog::currentTypeKey() == SubscriptionEventCenterDialog::DIALOG_TYPE; });
    closeDialogs();
    // The row template outlives the page, so it opens again.
    openBuyPage();
    EXPECT_EQ(textOf("6 Buy Option/Price/Label"), "$1.99");
    tap("Sizer/Close");
    waitFor("the page to close", [] { return !Dialog::isShowing(); });
}

// Two rounds, because a row lost in closing would be missed by a single opening. Opening waits for
// row 1 and the check asks for row 6, so both ends of the list have to be back.
TEST_F(BuyPageTest, ThePageOpensAgainWithEveryRowAfterItHasBeenClosed)
{
    startToLobby();
    closeDialogs();
    for (int i = 0; i < 2; ++i) {
        openBuyPage();
        EXPECT_TRUE(isShown("6 Buy Option"));
        closeDialogs();
    }
}

TEST_F(BuyPageTest, APackageBoughtFromThePageCreditsTheServersBalanceWithItsBonusAndThePlayerSpinsOn)
{
    startToLobby();
    closeDialogs();
    // Read after the start-up dialogs are closed, so that the difference below comes from the
    // purchase alone.
    const int64_t before = server.credits();
    openBuyPage();
    buyOnTheSheet("5 Buy Option");
    // 120,000 coins and the package's 5 percent.
    EXPECT_EQ(server.credits(), before + 126'000);
    EXPECT_EQ(clientCredits(), server.credits());

    // The spin shows that the client's new balance is one the server agrees with: both sides have
    // to take the same bet from it and end equal, with no correction in between.
    openMachine("orchard01");
    waitFor("the machine", isIdle);
    server.force("orchard01", "loss");
    tap("Go/Spin");
    seconds(1);
    waitFor("the spin to end", isIdle);
    EXPECT_EQ(clientCredits(), server.credits());
    EXPECT_LT(server.credits(), before + 126'000);
    expectNoCorrection();
}

TEST_F(BuyPageTest, AVipMemberIsPaidAndShownTheBonusThatTheRowPromises)
{
    startToLobby();
    closeDialogs();
    // 150 points make a silver member, whose purchases bring a tenth more.
    server.withPlayer([](standin::Player& player) { player.record["vip_points"] = 150; });
    // The record was changed behind the client's back; the restart makes it load the new points.
    restart();
    closeDialogs();
    // Asserted rather than expected, as the figures below mean nothing for a player of another
    // level.
    ASSERT_EQ(SlotsPlayer::instance()->vipNewLevel, 1);
    const int64_t before = server.credits();
    openBuyPage();
    screenshot("buy_page_silver.png");
    EXPECT_TRUE(isShown("Sizer/Page/Vip/Bonus"));
    EXPECT_FALSE(isShown("Sizer/Page/Vip/Earn"));
    // For a player without VIP bonus this row has no base line. Here the tenth makes the two
    // amounts differ, 40,000 and 40,000 * 1.1 = 44,000, so both are shown.
    EXPECT_EQ(textOf("6 Buy Option/Base"), "40,000");
    EXPECT_EQ(textOf("6 Buy Option/Total"), "44,000");

    // The steps on the sheet are written out here, so that the test can stop at the open
    // confirmation and read its amount before closing it.
    tap("6 Buy Option");
    waitFor("the store's sheet", [] { return showsText("No money is charged."); });
    tap("Sheet/Buy");
    waitForDialog("buy_credits_confirm");
    seconds(1);
    screenshot("vip_purchase_confirmation.png");
    EXPECT_TRUE(showsText("YOU GOT 44,000 COINS"));
    EXPECT_EQ(server.credits(), before + 44'000);
    EXPECT_EQ(clientCredits(), server.credits());
    tap("Sizer/Ok");
    // Both conditions are needed: the purchase has to be finished and no dialog may be left before
    // the balance is compared for the last time.
    waitFor("the purchase to end", [] { return !NewEconomyManager::isPurchaseInProgress() && !Dialog::isShowing(); });
    EXPECT_EQ(clientCredits(), before + 44'000);
    expectNoCorrection();
}

// The sale applies to the total with the bonus: 120,000 * 1.05 = 126,000, and 100 percent on top
// of that gives 252,000.
TEST_F(BuyPageTest, DuringASaleThePageShowsTheSaleAndThePurchaseBringsIt)
{
    serveSale(100);
    startToLobby();
    closeDialogs();
    ASSERT_TRUE(BRAQAction::isSaleActive());
    EXPECT_EQ(BRAQAction::findBuyCreditsSalePercentage(), 100);
    const int64_t before = server.credits();
    openBuyPage();
    EXPECT_TRUE(isShown("5 Buy Option/Sale"));
    EXPECT_EQ(textOf("5 Buy Option/Sale/Percent"), "100%");
    EXPECT_FALSE(isShown("4 Buy Option/Sale")) << "Only the package on sale has the badge.";
    screenshots("buy_page_sale");

    buyOnTheSheet("5 Buy Option");
    // The sale doubles the package with its bonus.
    EXPECT_EQ(server.credits(), before + 252'000);
    EXPECT_EQ(clientCredits(), server.credits());
    expectNoCorrection();
}

// The deal names the sale's folder, which gives the page its banner, the lobby's carousel its picture and the page its
// title; without a sale the page shows the plain banner and title. The folder is read once for the whole run.
TEST_F(BuyPageTest, TheSalesFolderGivesThePageItsBannerPicturesAndTitle)
{
    // The last part of this path, "summer", is what the page uses as the sale's name, and the
    // title's text key ends in it.
    const std::string folder = "braq/two_for_one_sales/JXT/summer";
    serve(R"({"login": {"braq": {"1": {"57": {"parameters": {"folder_name": ")" + folder
        + R"(", "group1_popcorn_sale_package_2_sale_bonus_pct": 100}}}}}})");
    // The stand-in has no art in that folder, and the lobby fetches the banner and the carousel's picture ahead.
    allowError("Could not load texture: '" + folder + "/BuyCreditsDialogBG.png'");
    allowError("Could not load texture: '" + folder + "/CarouselBG.jpg'");
    startToLobby();
    closeDialogs();
    ASSERT_TRUE(BRAQAction::isSaleActive());
    EXPECT_EQ(BuyCreditsDialog::currentSalePath(), folder);
    EXPECT_EQ(BuyCreditsDialog::currentSaleName(), "summer");
    EXPECT_EQ(BuyCreditsDialog::getBannerPath(), folder + "/BuyCreditsDialogBG.png");
    EXPECT_EQ(BuyCreditsDialog::carouselImagePath(), folder + "/CarouselBG.jpg");
    EXPECT_EQ(BuyCreditsDialog::navIconImagePath(), folder + "/navIcon.png");
    // A sale without a title of its own takes the generic sale's.
    EXPECT_EQ(BuyCreditsDialog::currentSaleTitle(), "COIN SALE!");
    Localize::addText("two_for_one_title_summer", "Summer coins");
    EXPECT_EQ(BuyCreditsDialog::currentSaleTitle(), "SUMMER COINS");

    serve(R"({"login": {"braq": {"1": {"57": {"parameters": {"folder_name": "",
        "group1_popcorn_sale_package_2_sale_bonus_pct": 0}}}}}})");
    // Held so that the end of this very lobby can be seen: the handle turns false once it is gone.
    // Without that wait the next step could take the old lobby for the new one.
    const Held<MainLobby> lobby = MainLobby::instance();
    Glb::resetGame("a test");
    waitFor("the end of the lobby", [&] { return !lobby; });
    reachLobby();
    closeDialogs();
    ASSERT_FALSE(BRAQAction::isSaleActive());
    // The banner depends on whether a sale is running, not on the remembered folder, which still
    // names the summer sale at this point.
    EXPECT_EQ(BuyCreditsDialog::getBannerPath(), "braq/two_for_one_sales/JXT/basiccoins/BuyCreditsDialogBG.png");
    EXPECT_EQ(BuyCreditsDialog::currentSaleTitle(), "BUY COINS");
    EXPECT_EQ(BuyCreditsDialog::currentSalePath(), folder) << "A reset of the game keeps the folder it read.";

    // The next run of the app reads the folder anew, as does a new engine in the same process.
    restart();
    EXPECT_EQ(BuyCreditsDialog::currentSalePath(), BuyCreditsDialog::DEFAULT_SALE_PATH);
}

// A spin that cannot be paid for opens the offer instead of starting the reels.
TEST_F(BuyPageTest, APlayerOutOfCreditsGetsTheOfferBuysItAndSpinsOn)
{
    enterAMachineWithNoCredits();

    tap("Go/Spin");
    waitFor("the offer", [] { return Dialog::currentTypeKey() == "need_credits_braq" && !Dialog::isAnimating(); });
    EXPECT_EQ(textOf("Sizer/Offer/Prices/New"), "$4.99");
    // The two raises are added, not multiplied: 4.99 * (1 + 0.10 + 1.00) = 10.479, which is cut to
    // $10.47 rather than rounded up.
    EXPECT_EQ(textOf("Sizer/Offer/Prices/Old"), "$10.47")
        << "The struck-out price is raised by the bonus and a hundred percent more.";
    screenshots("out_of_credits");

    // 120,000 coins and the offer's 10 percent.
    buyInTheMachine("Sizer/Buy", 132'000);
}

TEST_F(BuyPageTest, InTheThreeOptionExperimentAPlayerOutOfCreditsChoosesAmongThreeOrMoreAndSpinsOn)
{
    // Served before the start, as the experiment is part of the login data. With it, the same tap
    // on the spin button leads to a dialog of another type.
    serve(R"({"login": {"irka": {"out_of_coins": {"enabled": "true"}}}})");
    enterAMachineWithNoCredits();

    // A lambda because the offer is opened twice: once to leave it for the buy page and once to
    // buy from it.
    const auto openOffer = [this] {
        tap("Go/Spin");
        waitFor("the offer", [] { return Dialog::currentTypeKey() == "need_credits_three" && !Dialog::isAnimating(); });
    };
    openOffer();
    EXPECT_EQ(textOf("Sizer/Options/One/Buy/Label"), "$1.99");
    EXPECT_EQ(textOf("Sizer/Options/One/Credits"), "40,000");
    EXPECT_EQ(textOf("Sizer/Options/Two/Credits"), "132,000") << "120,000 coins and the deal's 10 percent.";
    EXPECT_EQ(textOf("Sizer/Options/Three/Buy/Label"), "$9.99");
    // The third row holds the 260,000 coins of the $9.99 package and a deal of 20 percent: 260,000
    // * 1.2 = 312,000.
    EXPECT_EQ(textOf("Sizer/Options/Three/Credits"), "312,000");
    EXPECT_EQ(textOf("Sizer/Options/Three/Vip"), "+1,000");
    EXPECT_FALSE(isShown("Sizer/Options/Video")) << "No video is offered.";
    const Ref<NeedCreditsMultiDialog> offer = Dialog::instance()->currentDialog.as<NeedCreditsMultiDialog>();
    // Guards the member reads below, which would go through an empty reference if the dialog were
    // of another class.
    ASSERT_TRUE(offer);
    // The packages' keys stand in the order of the rows, joined by commas.
    EXPECT_EQ(offer->coinPackagesStatsString, "coins_2,coins_5,coins_10");
    EXPECT_EQ(offer->gameKey, "orchard01");
    EXPECT_EQ(offer->packageIndexOffset, 0);
    screenshots("out_of_credits_three");

    // "More options" leads to the whole buy page.
    tap("Sizer/More");
    waitFor("the buy page", [] { return Dialog::currentTypeKey() == "buy_credits" && !Dialog::isAnimating(); });
    tap("Sizer/Close");
    // Closing the buy page leads back to the machine, not to the offer, so the offer has to be
    // opened by another spin.
    waitFor("the machine", isIdle);

    openOffer();
    buyInTheMachine("Sizer/Options/Two/Buy", 132'000);
}

// One row without a package must not spoil the others: row one is marked as unavailable and shows
// no amount, while row two keeps its price.
TEST_F(BuyPageTest, AThreeOptionRowWhosePackageTheStoreLacksSaysSoAndBuysNothing)
{
    serve(R"({"login": {"braq": {"1": {"52": {"parameters": {"group1_popcorn_sale_package_1": "coins_none"}}}}}})");
    startToLobby();
    closeDialogs();
    // Opened directly from the lobby, as the rows do not depend on an empty balance or a machine.
    NeedCreditsMultiDialog::showDialog();
    waitFor("the offer", [] { return Dialog::currentTypeKey() == "need_credits_three" && !Dialog::isAnimating(); });
    EXPECT_EQ(textOf("Sizer/Options/One/Buy/Label"), "UNAVAILABLE");
    EXPECT_EQ(textOf("Sizer/Options/One/Credits"), "");
    EXPECT_EQ(textOf("Sizer/Options/Two/Buy/Label"), "$4.99");
    tap("Sizer/Options/One/Buy");
    // Gives a purchase time to begin, so that the two checks below do not pass merely because they
    // come too early.
    seconds(1);
    EXPECT_FALSE(NewEconomyManager::isPurchaseInProgress());
    EXPECT_FALSE(showsText("No money is charged."));
    tap("Sizer/Close");
    waitFor("the offer to close", [] { return !Dialog::isShowing(); });
}

// Experiment and sale are served together, because the crossed-out total appears on a row with a
// sale and needs the second art.
TEST_F(BuyPageTest, TheSecondPagesArtStrikesOutTheTotalWithoutTheSaleAndRollsUpToTheSale)
{
    serve(R"({"login": {"irka": {"buy_page_v2": {"enabled": "true", "new_art": "true", "new_numbers": "true"}},
        "braq": {"1": {"57": {"parameters": {"group1_popcorn_sale_package_2_sale_bonus_pct": 100}}}}}})");
    startToLobby();
    closeDialogs();
    const int64_t before = server.credits();
    openBuyPage();
    EXPECT_TRUE(isShown("Sizer/PageV2"));
    EXPECT_FALSE(isShown("Sizer/Page/Grid")) << "The page's own panel gives way to the second art.";
    EXPECT_TRUE(isShown("5 Buy Option/Crossed"));
    EXPECT_EQ(textOf("5 Buy Option/Crossed/Base"), "126,000") << "The total without the sale is struck out.";
    EXPECT_FALSE(isShown("4 Buy Option/Crossed")) << "A row off sale has nothing to strike out.";
    EXPECT_TRUE(isShown("1 Buy Option/BestValue"));
    // The second row waits five steps of a quarter of a second and a second and a half, and rolls up for two.
    seconds(1);
    EXPECT_EQ(textOf("5 Buy Option/Total"), "126,000");
    // The wait before the roll is 5 * 0.25 + 1.5 = 2.75 seconds, and the roll ends at 4.75. The
    // first reading, at about one second, falls before it and this one, at about six, after it.
    seconds(5);
    EXPECT_EQ(textOf("5 Buy Option/Total"), "252,000");
    screenshots("buy_page_v2_sale");

    buyOnTheSheet("5 Buy Option");
    EXPECT_EQ(server.credits(), before + 252'000);
    EXPECT_EQ(clientCredits(), server.credits());
    expectNoCorrection();
}

TEST_F(BuyPageTest, ARiskRejectionOnThePageShowsItsDialogAndCreditsNothing)
{
    // The refusal comes from the payment settings, not from the login data, so the page itself
    // opens as usual and the player meets it on buying.
    serve(R"({"settings": {"payments": {"risk_action": "reject"}}})");
    startToLobby();
    closeDialogs();
    const int64_t before = server.credits();
    openBuyPage();
    allowError("Risk rejected transactions");
    tap("5 Buy Option");
    // Waits for any dialog other than the buy page, so the type of the refusal is not fixed by
    // this test.
    waitFor("the refusal", [] { return Dialog::currentTypeKey() != "buy_credits" && Dialog::isShowing(); });
    // Time for a store sheet or a late credit to turn up, since the checks below are about things
    // that must not happen.
    seconds(2);
    screenshots("risk_rejected");
    EXPECT_FALSE(platform::StoreBilling::current().isBuying()) << "A rejected player never reaches the store.";
    EXPECT_EQ(server.credits(), before);
    EXPECT_EQ(clientCredits(), before);
}

TEST_F(BuyPageTest, ThePerkMessageLeadsToTheBuyPageOnlyWhileThePerkLasts)
{
    startToLobby();
    closeDialogs();
    // The perk's range is set directly, with an hour left, so the message takes its running form
    // without a served perk.
    BuyPagePerk::timerRange = GameTimerRange::createWithTimeRemaining(3600);
    BuyPagePerkMOTD::showDialog(false, "");
    waitFor("the announcement", [] { return Dialog::currentTypeKey() == "buy_page_perk" && !Dialog::isAnimating(); });
    EXPECT_EQ(textOf("Sizer/Title"), "BONUS PERKS ARE HERE");
    screenshots("buy_page_perk");
    tap("Sizer/BuyNow");
    waitFor("the buy page", [] { return Dialog::currentTypeKey() == "buy_credits"; });
    closeDialogs();

    // A range from 1 to 2 is long over. The same dialog type then comes up in its expiry form,
    // with another title.
    BuyPagePerk::timerRange = makeShared<GameTimerRange>(1, 2);
    BuyPagePerkMOTD::showDialog(true, "");
    waitFor("the expiry form", [] { return Dialog::currentTypeKey() == "buy_page_perk" && !Dialog::isAnimating(); });
    EXPECT_EQ(textOf("Sizer/Title"), "GET ANOTHER PERK");
    tap("Sizer/BuyNow");
    waitFor("the message to close", [] { return !Dialog::isShowing(); });
    // The buy page might open a moment after the message closes, so its absence is checked after a
    // pause.
    seconds(1);
    EXPECT_FALSE(Dialog::isShowing()) << "Once the perk is over the button only closes the message.";
}

TEST_F(BuyPageTest, APopcornSaleOffersItsPackagesAndBuysOneWithItsSale)
{
    serve(R"({"login": {"braq": {"1": {"61": {"enabled": true}}}}})");
    startToLobby();
    closeDialogs();
    const Shared<BRAQSale> sale = BRAQSale::getTopSale();
    ASSERT_TRUE(sale);
    EXPECT_EQ(sale->saleType, BRAQSale::SaleType::POPCORN);
    EXPECT_EQ(sale->saleName, "spring");
    const int64_t before = server.credits();
    BRAQSaleDialog::showDialog(sale);
    waitFor("the sale", [] { return Dialog::currentTypeKey() == "popcorn_sale" && !Dialog::isAnimating(); });
    EXPECT_EQ(textOf("Options/Two/Sale/Percent"), "100%");
    // The old price is the present one raised by the sale: 9.99 * 2 = 19.98.
    EXPECT_EQ(textOf("Options/Two/Old"), "$19.98");
    EXPECT_EQ(textOf("Options/Two/Price/Label"), "$9.99");
    screenshots("popcorn_sale");

    tap("Options/Two");
    waitFor("the store's sheet", [] { return showsText("No money is charged."); });
    tap("Sheet/Buy");
    waitForDialog("buy_credits_confirm");
    // 260,000 coins and the row's 10 percent, doubled by the sale.
    EXPECT_EQ(server.credits(), before + 572'000);
    tap("Sizer/Ok");
    waitFor("the purchase to end", [] { return !NewEconomyManager::isPurchaseInProgress(); });
    seconds(2);
    EXPECT_EQ(clientCredits(), server.credits());
}

// Declared ahead because a test below uses it, while its definition stands with the other samples.
void showSampleSale(const std::string& dialogType);

// The happy hour's two packages stand on rows of labels of their own, from the carousel's slide to the purchase.
TEST_F(BuyPageTest, TheHappyHourOffersItsTwoPackagesOnRowsOfLabelsFromItsSlideAndBuysOne)
{
    // The sale's window is laid around the server's clock, from a minute ago to half an hour
    // ahead, so it is open whenever the test runs.
    const int64_t now = server.now();
    // The text goes through a formatter, so each literal brace is doubled; {0} and {1} take the
    // start and the end of the window.
    serve(formatText(R"({{"login": {{"braq": {{"1": {{"25": {{"parameters": {{"happy_hour_sale_start_date": {0},
        "happy_hour_sale_end_date": {1}}}}}}}}}}}}})",
        now - 60, now + 1800));
    startToLobby();
    closeDialogs();
    const Shared<BRAQSale> sale = BRAQSale::getActiveSale(BRAQSale::SaleType::HAPPY_HOUR);
    ASSERT_TRUE(sale);
    EXPECT_EQ(sale->saleName, "happy_hour");
    const Shared<CarouselData> slide = CarouselData::findActiveByAction("happy_hour_sale");
    ASSERT_TRUE(slide) << "The running sale brings in its slide.";
    const int64_t before = server.credits();

    // The player waits for the slide and taps it.
    waitFor("the carousel", [] { return LobbyCarousel::instance() && isShown("Carousel/Strip"); });
    // Jumps to the slide by its index in the looped list, so the test does not depend on how long
    // the carousel takes to turn to it.
    LobbyCarousel::instance()->pageScroller->setScrollPosImmediate(CarouselData::looped.indexOf(slide));
    seconds(0.6);
    screenshot("happy_hour_slide.png");
    tap("Carousel/Strip");
    waitFor("the sale", [] { return Dialog::currentTypeKey() == "happy_hour_sale" && !Dialog::isAnimating(); });
    const Ref<BRAQSaleDialog> dialog = Dialog::current().as<BRAQSaleDialog>();
    ASSERT_TRUE(dialog);
    // This dialog keeps its rows in `saleOptions`, so an empty `packageOptions` is right here and
    // not a failure to load.
    EXPECT_TRUE(dialog->packageOptions.empty());
    ASSERT_EQ(dialog->saleOptions.count(), 2);
    EXPECT_EQ(dialog->creditPackagesLogString, "coins_5,coins_20");
    EXPECT_EQ(textOf("Rows/One/Sale/Percent"), "50%");
    // Here the sale applies to the plain amount: 120,000 * 1.5 = 180,000, without the 5 percent
    // that the buy page adds to the same price's row.
    EXPECT_EQ(textOf("Rows/One/Credits/Amount"), "180,000");
    EXPECT_EQ(textOf("Rows/Two/Sale/Percent"), "100%");
    EXPECT_EQ(textOf("Rows/Two/Credits/Amount"), "1,120,000");
    EXPECT_EQ(textOf("Rows/Two/Vip/Amount"), "+2,000");
    EXPECT_EQ(textOf("Rows/Two/Price/Label"), "$19.99");
    // The time left changes from second to second, so the label is checked for having a text, not
    // for a value.
    EXPECT_FALSE(textOf("Timer/Time").empty());
    screenshots("happy_hour_sale");

    buyOnTheSheet("Rows/Two");
    EXPECT_EQ(server.credits(), before + 1'120'000);
    EXPECT_EQ(clientCredits(), server.credits());
    expectNoCorrection();
}

TEST_F(BuyPageTest, ADealOfMoreRowsThanTheHappyHoursLayoutHasClosesItAfterItsFadeIn)
{
    startToLobby();
    closeDialogs();
    // Announced before the dialog is opened, as the error is logged while it is coming up. The
    // sample deal has three packages and the happy hour's layout two rows.
    expectError("The BRAQAction packages and the dialog packages do not match");
    showSampleSale("happy_hour_sale");
    waitFor("the sale to come and go",
        [this] { return timesLogged("do not match, cancelling dialog") > 0 && !Dialog::isShowing(); });
}

/// Opens a sale dialog of this type over the built-in popcorn deal.
void showSampleSale(const std::string& dialogType)
{
    // The window from 1 to 2000000000 keeps the deal running without a clock. Three packages with
    // different percentages give each row a figure of its own.
    BRAQAction::populateAll(JSON::parse(R"({"1": {"61": {"enabled": true, "parameters": {
        "folder_name": "braq/popcorn_sales/JXT/spring", "popcorn_sale_start_date": 1, "popcorn_sale_end_date": 2000000000,
        "group1_popcorn_sale_package_1": "coins_5", "group1_popcorn_sale_package_1_sale_bonus_pct": 50,
        "group1_popcorn_sale_package_2": "coins_10", "group1_popcorn_sale_package_2_sale_bonus_pct": 100,
        "group1_popcorn_sale_package_3": "coins_20", "group1_popcorn_sale_package_3_sale_bonus_pct": 150}}}})"));
    const auto sale = makeShared<BRAQSale>(BRAQSale::SaleType::POPCORN);
    // Replaces the dialog type that belongs to the sale, so one popcorn deal can fill dialogs of
    // several types. The type has to suit three packages, or the dialog cancels itself.
    sale->dialogTypeKey = dialogType;
    BRAQSaleDialog::showDialog(sale);
}

/// Opens the happy hour's sale over a deal of its own two packages.
void showSampleHappyHour()
{
    // The happy hour's bonus keys end in "_bonus", unlike the "_sale_bonus_pct" of the popcorn
    // deal, so the two sets of parameters cannot be swapped.
    BRAQAction::populateAll(JSON::parse(R"({"1": {"25": {"enabled": true, "parameters": {
        "folder_name": "braq/happy_hour_sales/JXT/happy_hour", "happy_hour_sale_start_date": 1,
        "happy_hour_sale_end_date": 2000000000, "group1_happy_hour_sale_package_1": "coins_5",
        "group1_happy_hour_sale_package_1_bonus": 50, "group1_happy_hour_sale_package_2": "coins_20",
        "group1_happy_hour_sale_package_2_bonus": 100}}}})"));
    BRAQSaleDialog::showDialog(BRAQSale::getSale(BRAQSale::SaleType::HAPPY_HOUR));
}

/// Opens the sale of a player who comes back to paying, over a deal of its one package.
void showSampleComebackSale()
{
    // A single package, so this deal is separate from the three-row one, although it borrows the
    // popcorn sale's folder.
    BRAQAction::populateAll(JSON::parse(R"({"1": {"29": {"enabled": true, "parameters": {
        "folder_name": "braq/popcorn_sales/JXT/spring", "payer_reactivation_sale_start_date": 1,
        "payer_reactivation_sale_end_date": 2000000000, "group1_payer_reactivation_sale_package_1": "coins_10",
        "group1_payer_reactivation_sale_package_1_sale_bonus_pct": 50}}}})"));
    BRAQSaleDialog::showDialog(BRAQSale::getSale(BRAQSale::SaleType::PAYER_REACTIVATION));
}

} // namespace

// The key is the dialog type that the sample opens. Popcorn and VIP share one deal under different
// types, while the other two bring deals with their own number of packages.
REGISTER_DIALOG_SAMPLE("popcorn_sale", [](GameTest&) { showSampleSale("popcorn_sale"); });
REGISTER_DIALOG_SAMPLE("happy_hour_sale", [](GameTest&) { showSampleHappyHour(); });
REGISTER_DIALOG_SAMPLE("vip_sale", [](GameTest&) { showSampleSale("vip_sale"); });
REGISTER_DIALOG_SAMPLE("payer_reactivation_sale", [](GameTest&) { showSampleComebackSale(); });

} // namespace casino
