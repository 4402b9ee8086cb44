#include "app/GameState.h"
#include "app/player/SlotsPlayer.h"
#include "core/collections/Dict.h"
#include "core/data/PlayerResource.h"
#include "core/json/JSON.h"
#include "core/time/GameTimer.h"
#include "dialogs/Dialog.h"
#include "dialogs/DialogType.h"
#include "dialogs/ToDoList.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyGameGroup.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Templates.h"
#include "platform/widgets/layout/Grid.h"
#include "slots/data/SlotResourceMap.h"
#include "slots/display/ProgressiveJackpot.h"
#include "store/NewEconomyManager.h"
#include "store/buypage/BuyCreditsDialogMVL.h"
#include "store/buypage/BuyCreditsOptionNewMVL.h"
#include "store/sales/BRAQAction.h"
#include "store/sales/BRAQSale.h"
#include "store/sales/BRAQSaleDialog.h"
#include "store/sales/BRAQSaleOption.h"
#include "store/sales/NeedCreditsBRAQDialog.h"
#include "store/sales/StarterDialog.h"
#include "tests/store/StoreTest.h"

namespace casino {
namespace {

/// The other edition's buy pages, rows, sale, offer and starter pack, opened from their templates over the stand-in's
/// deals, and bought from through the device's store sheet.
class BuyPageEditionsTest : public StoreTest {
public:
    /// Opens the template as a dialog of its own name, after downloading its pictures as the game would.
    void open(const std::string& templateName, Shared<Dict> args = nullptr, const List<std::string>& pictures = {})
    {
        // Types last beyond one call, so a template opened twice, as in the popcorn test, gets its
        // type only once. The key is the template's name, which is what the wait at the end
        // compares.
        if (!DialogType::exists(templateName)) {
            const auto row = JSON::createJsonString(
                "", JsonFields{{"key_name", templateName}, {"template", templateName}, {"is_purchase_dialog", true}});
            // Only constructing the type makes it findable by name here. The list holds on to it
            // for as long as the fixture lives.
            keptTypes.push_back(makeShared<DialogType>(JSON::parse(row)));
        }
        if (!args)
            args = Dict::create(D::MOTD_KEY, "");
        // Without pictures the dialog is queued at once and nothing is downloaded for it; the
        // classic sale test uses this to open the page without its banner.
        if (pictures.empty())
            ToDoList::addDialog(DialogType::find(templateName), args);
        else
            Dialog::instance()->showDialogAfterDownloadingTextures(templateName, pictures, args);
        // Waits for the opening animation too, so that later taps and screenshots meet a dialog at
        // rest.
        waitFor(templateName, [&] { return Dialog::currentTypeKey() == templateName && !Dialog::isAnimating(); });
    }

    List<Shared<DialogType>> keptTypes;

    template <typename Page>
    static Ref<Page> page()
    {
        return Dialog::instance()->currentDialog.as<Page>();
    }
};

TEST_F(BuyPageEditionsTest, TheClassicPageListsItsRowsAndSidePanelsAndBuysARow)
{
    startToLobby();
    closeDialogs();
    // Taken just before the purchase, so that the check on the credits does not depend on the
    // balance the account starts with.
    const int64_t before = server.credits();
    open("Buy Page/Buy Credits MVL", nullptr, {BuyCreditsDialog::getBannerPath()});
    screenshots("buy_page_mvl");
    EXPECT_EQ(textOf("Sizer/Banner/Label"), "BUY COINS");
    EXPECT_EQ(textOf("Row0/Buy/Label"), "$1.99");
    EXPECT_EQ(textOf("Row0/Info/Base"), "40,000");
    EXPECT_EQ(textOf("Row1/Info/Total"), "126,000");
    EXPECT_EQ(textOf("Row5/Info/Vip/Points"), "10,000");
    EXPECT_TRUE(isShown("Row5/BestValue"));
    EXPECT_TRUE(isShown("Row3/MostPopular"));
    EXPECT_FALSE(isShown("Row1/Sale"));
    EXPECT_EQ(textOf("Sizer/Page/Secure"), "SECURE TRANSACTIONS THROUGH THE APP STORE");
    EXPECT_FALSE(isShown("Sizer/Page/Side/Jackpot")) << "There is no buy-page jackpot.";
    EXPECT_TRUE(isShown("Sizer/Page/Banner"));
    EXPECT_EQ(page<BuyCreditsDialogMVL>()->economyTrackingName, "buy_page");
    // This flag is static and no row is on sale here; the sale test below expects it to turn true.
    EXPECT_FALSE(BuyCreditsDialog::hasSeenSale);

    buyOnTheSheet("Row1");
    // The row's total is credited, not its base: the 126,000 that Row1 shows.
    EXPECT_EQ(server.credits(), before + 126'000);
    EXPECT_EQ(clientCredits(), server.credits());
}

TEST_F(BuyPageEditionsTest, TheClassicPageShowsTheBuyPageJackpotOnTheRowsThatQualifyAndExplainsIt)
{
    // Package numbers start at 1 and row names at 0, so package 2 is Row1, the only row expected
    // to carry the jackpot.
    serve(R"({"login": {"irka": {"buypage_progressive": {"enabled": "true"}}, "braq": {"1": {"57": {"parameters": {
        "group1_popcorn_sale_package_2_qualifies_for_buypage_pjp": "on"}}}}}})");
    startToLobby();
    closeDialogs();
    // Set by hand, and before the page opens, so that the page finds it. Its maximum of 5,000,000
    // is the figure looked for in the tip.
    ProgressiveJackpot::buyCreditsJackpot = makeShared<ProgressiveJackpot>(
        JSON::parse(R"({"key_name": "buy_page_jackpot", "type_key": "buy", "max_jackpot": 5000000})"));
    ProgressiveJackpot::buyCreditsJackpot->setPool(1'234'567);
    open("Buy Page/Buy Credits MVL", nullptr, {BuyCreditsDialog::getBannerPath()});
    EXPECT_TRUE(isShown("Sizer/Page/Side/Jackpot"));
    EXPECT_TRUE(isShown("Row1/Info/Jackpot"));
    EXPECT_FALSE(isShown("Row0/Info/Jackpot")) << "Only a package that qualifies carries the jackpot.";

    tap("Sizer/Page/Side/Jackpot/Info");
    EXPECT_TRUE(containsText(textOf("Sizer/Page/Side/Jackpot/Tip/Text"), "5,000,000"));
    // Gives the label time to follow the pool. It is only checked for not being empty, not against
    // 1,234,567.
    seconds(2);
    EXPECT_NE(textOf("Sizer/Page/Side/Jackpot/Amount"), "") << "The label follows the jackpot's pool.";
    screenshots("buy_page_mvl_jackpot");
    // The same button opens and closes the tip: the first tap showed it, this one hides it.
    tap("Sizer/Page/Side/Jackpot/Info");
    EXPECT_FALSE(isShown("Sizer/Page/Side/Jackpot/Tip"));
    tap("Sizer/Close");
    waitFor("the page to close", [] { return !Dialog::isShowing(); });
}

TEST_F(BuyPageEditionsTest, DuringASaleTheClassicPageMakesItsRowsTallerAndMarksTheSale)
{
    serve(
        R"({"login": {"braq": {"1": {"57": {"parameters": {"group1_popcorn_sale_package_2_sale_bonus_pct": 100}}}}}})");
    startToLobby();
    closeDialogs();
    const int64_t before = server.credits();
    // No picture list is passed, which is why the banner never arrives.
    open("Buy Page/Buy Credits MVL");
    EXPECT_FALSE(isShown("Sizer/Page/Banner")) << "A banner that never arrived is hidden.";
    screenshots("buy_page_mvl_sale");
    const Ref<BuyCreditsDialogMVL> mvl = page<BuyCreditsDialogMVL>();
    EXPECT_TRUE(BuyCreditsDialog::hasSeenSale);
    EXPECT_EQ(mvl->economyTrackingName, "buy_page_sale");
    EXPECT_EQ(mvl->optionsGrid->cellHeight, BuyCreditsDialogMVL::SALE_CELL_HEIGHT);
    EXPECT_EQ(mvl->optionsGrid->transform()->localPosition().y, BuyCreditsDialogMVL::SALE_GRID_Y_POSTIION);
    EXPECT_EQ(textOf("Row1/Sale/Percent"), "100%");
    // The highlighted background takes the place of the normal one, so exactly one of the two may
    // show.
    EXPECT_TRUE(isShown("Row1/Highlighted"));
    EXPECT_FALSE(isShown("Row1/Normal"));
    EXPECT_FALSE(isShown("Row2/Sale"));
    // Checked on Row2, which has no sale, to show that the taller shape is not kept for the row on
    // sale.
    EXPECT_EQ(find("Row2/Normal")->transform()->localScale().y, 165);

    buyOnTheSheet("Row1");
    // The sale applies to the total with the row's bonus already in it: 126,000 plus 100 percent
    // is 252,000.
    EXPECT_EQ(server.credits(), before + 252'000);
    EXPECT_EQ(clientCredits(), server.credits());
}

TEST_F(BuyPageEditionsTest, TheNewPageBuildsItsRowsShowsEachSaleAsPercentOrMultipleAndRollsItUp)
{
    // Packages 2 and 3 get different sales, so that both ways of showing one appear on the same
    // page.
    serve(R"({"login": {"irka": {"buypage_upsell_rebuy": {"enabled": "true", "num_packages": 1}},
        "braq": {"1": {"57": {"parameters": {"group1_popcorn_sale_package_2_sale_bonus_pct": 100,
            "group1_popcorn_sale_package_3_sale_bonus_pct": 150}}}}}})");
    startToLobby();
    closeDialogs();
    const int64_t before = server.credits();
    open("Buy Page/Buy Credits New MVL", nullptr, {BuyCreditsDialog::getBannerPath()});
    const Ref<BuyCreditsDialogNewMVL> newPage = page<BuyCreditsDialogNewMVL>();
    EXPECT_EQ(newPage->dialogStatName, "buy_page_v3");
    EXPECT_TRUE(newPage->isOnSale);
    // Asserted because the first and last entries are read by index below.
    ASSERT_EQ(newPage->options.count(), 6);
    // After the fade-in the badges pop in from the last row up, 0.15 s apart: the third row's before the second's.
    EXPECT_FALSE(isShown("4 Buy Option/Sale"));
    // The wait has to end between two badges: long enough for the third row's and too short for
    // the second's. A change to the fade or to the spacing moves this window.
    seconds(0.55);
    EXPECT_TRUE(isShown("4 Buy Option/Sale"));
    EXPECT_FALSE(isShown("5 Buy Option/Sale"));
    // Names count down while the list counts up, so package n sits under the name 7 - n: package 2
    // is "5 Buy Option" and package 3 is "4 Buy Option".
    EXPECT_EQ(newPage->options[0]->sceneObject()->name(), "6 Buy Option");
    EXPECT_EQ(newPage->options[5]->sceneObject()->name(), "1 Buy Option");

    EXPECT_EQ(textOf("5 Buy Option/Info/Bonus/Percent"), "5%") << "The sale does not enter the total bonus.";
    EXPECT_EQ(textOf("3 Buy Option/Info/Bonus/Percent"), "15%");
    EXPECT_EQ(textOf("3 Buy Option/Info/Vip"), "+2,000 VIP PTS");
    // With one package the upsell marks the last two rows; a row on sale shows no badge.
    EXPECT_TRUE(isShown("1 Buy Option/Badges/BuyAgain"));
    EXPECT_TRUE(isShown("2 Buy Option/Badges/BuyAgain"));
    EXPECT_FALSE(isShown("3 Buy Option/Badges/BuyAgain"));
    EXPECT_EQ(find("1 Buy Option/Badges/BuyAgain")->transform()->localPosition(), (Vec3{250, 30, 0}))
        << "The marker takes the first badge place.";
    // As the marker holds the first place, the row's other badge shows in the second one.
    EXPECT_FALSE(isShown("1 Buy Option/Badges/PlaceOne"));
    EXPECT_TRUE(isShown("1 Buy Option/Badges/PlaceTwo"));

    // The totals roll up to the sale's.
    seconds(5);
    // Row 2 of six sits under the name "5"; its 100 percent shows as a multiple, and 150 as a percent.
    EXPECT_EQ(textOf("5 Buy Option/Sale/Multiplier/Label"), "2X");
    // 100 percent on top makes twice the total, hence "2X"; 150 percent makes two and a half times
    // and is written "+150%".
    EXPECT_FALSE(isShown("5 Buy Option/Sale/Percent"));
    EXPECT_EQ(textOf("4 Buy Option/Sale/Percent/Label"), "+150%");
    EXPECT_EQ(textOf("5 Buy Option/Info/Total"), "252,000");
    // 715,000 is 286,000 × 2.5, the row's total with its own bonus plus 150 percent.
    EXPECT_EQ(textOf("4 Buy Option/Info/Total"), "715,000");
    EXPECT_FALSE(isShown("5 Buy Option/Info/Equals"));
    EXPECT_TRUE(isShown("3 Buy Option/Info/Equals"));
    screenshots("buy_page_new_mvl_sale");

    buyOnTheSheet("5 Buy Option");
    EXPECT_EQ(server.credits(), before + 252'000);
    EXPECT_EQ(clientCredits(), server.credits());
}

TEST_F(BuyPageEditionsTest, ThePopcornSaleFollowsTheNewPageOnlyWhenNothingWasBoughtFromIt)
{
    // Turns on both the sale itself and its showing when the buy page closes.
    serve(R"({"login": {"irka": {"popcorn_sale_extra_surfacing": {"enabled": "true", "buy_page_close": "true"}},
        "braq": {"1": {"61": {"enabled": true}}}}})");
    startToLobby();
    closeDialogs();
    open("Buy Page/Buy Credits New MVL");
    tap("Sizer/Close");
    waitFor("the popcorn sale", [] { return Dialog::currentTypeKey() == "popcorn_sale"; });
    closeDialogs();

    open("Buy Page/Buy Credits New MVL");
    const Ref<BuyCreditsDialogNewMVL> second = page<BuyCreditsDialogNewMVL>();
    // Going as far as the store's sheet is enough: the purchase is cancelled, yet didPressPurchase
    // stays true and the sale does not follow. The first half closes the page without touching a
    // row, and there it does.
    tap("6 Buy Option");
    waitFor("the store's sheet", [] { return showsText("No money is charged."); });
    tap("Sheet/Cancel");
    // The sheet's closing is not yet the end of the purchase, so the test waits for the manager to
    // say so before it goes on.
    waitFor("the purchase to end", [] { return !NewEconomyManager::isPurchaseInProgress(); });
    seconds(1);
    // The page has to outlive the cancelled purchase, and is checked before its field is read.
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->didPressPurchase);
    tap("Sizer/Close");
    // Nothing is expected to appear, so there is no event to wait for; the sale gets two seconds
    // in which it could have come.
    seconds(2);
    EXPECT_NE(Dialog::currentTypeKey(), "popcorn_sale");
    EXPECT_FALSE(Dialog::isShowing());
}

TEST_F(BuyPageEditionsTest, TheMVLSaleDialogFillsItsRowsWithTheirBonusAndBuysOne)
{
    serve(R"({"login": {"braq": {"1": {"61": {"enabled": true}}}}})");
    startToLobby();
    closeDialogs();
    const Shared<BRAQSale> sale = BRAQSale::getSale(BRAQSale::SaleType::POPCORN);
    // Asserted before use, because the background's path below is built from the sale's action.
    ASSERT_TRUE(sale);
    const int64_t before = server.credits();
    open("Buy Page/Sale MVL", Dict::create(D::SALE, sale, D::MOTD_KEY, ""),
        {formatText(BRAQSaleDialog::BACKGROUND_PATH, sale->action->imageFolderPath)});
    // The MVL rows show the row's own bonus, not the sale's: coins_10 with 10 percent.
    EXPECT_EQ(textOf("Options/Two/Sale/Percent"), "10%");
    // The amount already includes the bonus: it fits 260,000 plus 10 percent.
    EXPECT_EQ(textOf("Options/Two/Credits/Amount"), "286,000");
    EXPECT_EQ(textOf("Options/Two/Price/Label"), "$9.99");
    EXPECT_FALSE(isShown("Options/Two/Linked"));
    screenshots("sale_mvl");

    buyOnTheSheet("Options/Two");
    EXPECT_EQ(server.credits(), before + 286'000);
    EXPECT_EQ(clientCredits(), server.credits());
}

TEST_F(BuyPageEditionsTest, TheMVLOutOfCreditsOfferSellsItsPackageInAGame)
{
    startToLobby();
    closeDialogs();
    // The offer is opened inside a game because its first picture is the lobby image of the game
    // being played, whose path needs GameState::game().
    openMachine("orchard01");
    const int64_t before = server.credits();
    const Shared<LobbyGame> game = GameState::game();
    open("Buy Page/Need Credits MVL", nullptr,
        {SlotResourceMap::getLobbyImagePath(game->groupInfo->keyName, game->keyName, ""),
            NeedCreditsBRAQDialog::BACKGROUND_PATH});
    EXPECT_EQ(textOf("Sizer/Offer/Prices/New"), "$4.99");
    // The same price and amount as the second package of the out-of-credits deal in the last test:
    // 120,000 plus 10 percent.
    EXPECT_EQ(textOf("Sizer/Offer/Credits/Amount"), "132,000");
    EXPECT_FALSE(isShown("Sizer/Offer/Video"));
    screenshots("out_of_credits_mvl");

    buyOnTheSheet("Sizer/Buy");
    EXPECT_EQ(server.credits(), before + 132'000);
    EXPECT_EQ(clientCredits(), server.credits());
}

TEST_F(BuyPageEditionsTest, TheMVLStarterPackHidesItsCountdownOnceItHasRunOut)
{
    startToLobby();
    closeDialogs();
    ASSERT_TRUE(StarterDialog::isActive());
    // This build serves the JXT offer's art only.
    open("Sales/Starter Pack MVL", nullptr, {StarterDialogJXT::IMAGE_PATH});
    EXPECT_EQ(textOf("Sizer/Coins/Amount"), "240,000");
    EXPECT_TRUE(isShown("Sizer/Timer/Label"));
    screenshots("starter_pack_mvl");

    // Swaps the shared timer for one of zero seconds while the dialog is open, so the offer runs
    // out without a real wait. The half second that follows lets the dialog notice.
    StarterDialog::saleTimer = makeShared<GameTimer>(0);
    seconds(0.5);
    EXPECT_FALSE(isShown("Sizer/Timer/Label"));
    EXPECT_FALSE(isShown("Sizer/Timer/Time"));
    tap("Sizer/Close");
}

TEST_F(BuyPageEditionsTest, AWidgetSaleRowShowsItsPackageHidesOneThatCannotBeSoldAndBuys)
{
    startToLobby();
    closeDialogs();
    const auto label = [](const char* name) { return std::string("\"") + name + R"(": {"extends": "kit/label"})"; };
    // The smallest row that works: the component's label fields name children, and each child is a
    // plain label. A name that differs between the two parts would leave its field without a
    // label.
    const std::string description = R"({"components": {"BRAQSaleOption": {"bonusAmountLabel": "Bonus",
        "totalCreditsLabel": "Total", "vipPointsLabel": "Vip", "vipPointsAmountLabel": "Points", "priceLabel": "Price"}},
        "children": {)"
        + label("Bonus") + "," + label("Total") + "," + label("Vip") + "," + label("Points") + "," + label("Price")
        + "}}";
    const auto makeRow = [&] {
        // The row is made outside any dialog, so closing dialogs does not remove it; the test
        // destroys both rows itself at the end.
        return instantiate(platform::Templates::build("Sale Row", DataNode::parse(description)))
            ->component<BRAQSaleOption>();
    };
    const Shared<BRAQAction> deal = BRAQAction::findOutOfCreditsThreeDialog();
    ASSERT_TRUE(deal);

    const Ref<BRAQSaleOption> row = makeRow();
    row->setOption(deal->newCreditPackages[1], nullptr);
    EXPECT_EQ(textOf("Sale Row/Total"), "132,000");
    EXPECT_EQ(textOf("Sale Row/Bonus"), "10%");
    EXPECT_EQ(textOf("Sale Row/Price"), "$4.99");

    const Ref<BRAQSaleOption> empty = makeRow();
    // Has to come before the call that logs the error.
    allowError("braqPackage is null");
    empty->setOption(nullptr, nullptr);
    // A row without a package switches itself off, so a sale that lacks one shows no empty row.
    EXPECT_FALSE(empty->sceneObject()->isActiveSelf());

    const int64_t before = server.credits();
    // The row has no button to tap, so the purchase is started by a direct call and the sheet's
    // steps are played one by one.
    row->purchasePackage();
    waitFor("the store's sheet", [] { return showsText("No money is charged."); });
    tap("Sheet/Buy");
    waitForDialog("buy_credits_confirm");
    // The server has booked the credits by the time the confirmation shows. The client's balance
    // is compared only after Ok and two more seconds.
    EXPECT_EQ(server.credits(), before + 132'000);
    tap("Sizer/Ok");
    seconds(2);
    EXPECT_EQ(clientCredits(), server.credits());
    destroy(row->sceneObject());
    destroy(empty->sceneObject());
}

} // namespace
} // namespace casino
