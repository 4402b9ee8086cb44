#include "store/sales/StarterDialog.h"
#include "app/player/SlotsPlayer.h"
#include "core/data/PlayerResource.h"
#include "dialogs/Dialog.h"
#include "features/campaigns/ThemedSidebarFit.h"
#include "platform/base/Strings.h"
#include "platform/device/StoreSheet.h"
#include "platform/render/Screen.h"
#include "platform/text/RichText.h"
#include "store/purchases/PurchasablePackage.h"
#include "tests/support/GameTest.h"

namespace casino {
namespace {

/// The stand-in offers the 120,000 credits of its own "starter_pack" product at a bonus of 100 percent, against the
/// price of "coins_10".
class StarterDialogTest : public GameTest {
public:
    void openOffer()
    {
        tap("Offer");
        waitFor("the starter pack", [] { return Dialog::currentTypeKey() == StarterDialog::DIALOG_TYPE; });
        seconds(1);
    }

    static int64_t clientCredits() { return SlotsPlayer::instance()->credits->amount; }
};

TEST_F(StarterDialogTest, TheOfferOpensFromTheTopBarAndBuysItsPackageOnce)
{
    startToLobby();
    closeDialogs();
    ASSERT_TRUE(StarterDialog::isActive()) << StarterDialog::notActiveReason();
    const int64_t before = server.credits();

    openOffer();
    screenshot("starter_pack.png");
    EXPECT_EQ(textOf("Sizer/Prices/New"), "NOW\u00a0$4.99");
    // The former price, which the stroke crosses, and the word before it, which it leaves whole.
    EXPECT_EQ(textOf("Sizer/Prices/Old"), "$9.99\nWAS");
    EXPECT_EQ(textOf("Sizer/Coins/Amount"), "240,000");
    EXPECT_TRUE(showsText("Includes 500 VIP points"));

    tap("Sizer/Buy");
    // The store's own sheet names what the player buys: the starter pack, not the bag of coins at the same price.
    waitFor("the store sheet", [] { return StoreSheet::shown() != nullptr; });
    EXPECT_EQ(StoreSheet::shown()->title->text(), "Starter Pack");
    EXPECT_EQ(StoreSheet::shown()->price->text(), "$4.99");
    tap("Sheet/Buy");
    waitForDialog("buy_credits_confirm");
    EXPECT_EQ(server.credits(), before + 240'000);
    EXPECT_EQ(clientCredits(), server.credits());
    EXPECT_FALSE(StarterDialog::isActive());
    EXPECT_TRUE(containsText(StarterDialog::notActiveReason(), "Already purchased.\n"));
    closeDialogs();
    seconds(1);
    EXPECT_FALSE(isShown("Offer"));

    // The server ends the offer for good once the player has paid.
    restart();
    EXPECT_FALSE(StarterDialog::isActive());
}

// The offer's gift stands in the top bar at either shape of the screen, in the lobby and in a machine, for as long as
// the offer runs; any purchase ends the offer for the session, a bag of coins as well as the pack itself.
TEST_F(StarterDialogTest, TheOffersGiftShowsAtBothShapesUntilAnyPurchase)
{
    startToLobby();
    closeDialogs();
    ASSERT_TRUE(StarterDialog::isActive()) << StarterDialog::notActiveReason();
    const auto expectTheGiftOnScreen = [this](const std::string& where) {
        SCOPED_TRACE(where);
        ASSERT_TRUE(isShown("Offer"));
        const std::optional<Bounds> gift = ThemedSidebarFit::screenRectOf(find("Offer"));
        ASSERT_TRUE(gift);
        EXPECT_GE(gift->min().x, 0);
        EXPECT_LE(gift->max().x, static_cast<float>(Screen::width()));
        EXPECT_LE(gift->max().y, static_cast<float>(Screen::height()));
        screenshot("starter_pack_gift_" + where + ".png");
    };
    for (const PixelSize size : {PixelSize{1280, 720}, PixelSize{1024, 768}}) {
        Screen::setSize(size);
        frames(3);
        const std::string shape = std::to_string(size.width);
        expectTheGiftOnScreen("lobby_" + shape);
        openMachine("ani04");
        expectTheGiftOnScreen("machine_" + shape);
        returnToLobby();
        closeDialogs();
    }

    buyCoinsThroughEconomy();
    closeDialogs();
    seconds(1);
    EXPECT_FALSE(StarterDialog::isActive());
    EXPECT_TRUE(containsText(StarterDialog::notActiveReason(), "Already purchased.\n"));
    EXPECT_FALSE(isShown("Offer"));
}

TEST_F(StarterDialogTest, AFormerPriceThatReadsAsTheNewOneIsNotCrossedOut)
{
    // No package costs 3 dollars, so the former price is that of the next dearer one, the offered package itself.
    server.overrideTables(DataNode::parse(
        R"({"login": {"irka": {"starter_pack_increase": {"starter_pack_strikethrough_amount": "3"}}}})"));
    startToLobby();
    closeDialogs();
    openOffer();
    EXPECT_FALSE(isShown("Sizer/Prices/Old"));
    EXPECT_FALSE(isShown("Sizer/Prices/Line"));
    EXPECT_TRUE(isShown("Sizer/Prices/New"));
    tap("Sizer/Close");
}

TEST_F(StarterDialogTest, TheOfferEndsWithItsCountdown)
{
    server.overrideTables(DataNode::parse(R"({"settings": {"starter_pack": {"offer_seconds": 0}}})"));
    startToLobby();
    closeDialogs();
    EXPECT_FALSE(StarterDialog::isActive());
    EXPECT_TRUE(containsText(StarterDialog::notActiveReason(), "Not within sale timeframe.\n"));
    EXPECT_FALSE(containsText(StarterDialog::notActiveReason(), "Already purchased."));
    EXPECT_FALSE(isShown("Offer"));
}

} // namespace
} // namespace casino
