/*
 * Plays through the developer panel's dialog page: it taps buttons, checks whether the panel
 * closed and which dialog followed, and works the test purchase rows. Each test starts the game up
 * to the lobby and opens the page by its path. Tapping most of these buttons closes the panel, so
 * the page has to be opened again before the next tap.
 */
#include "devtools/DevGUI.h"
#include "devtools/DevGUIMenuDialogs.h"
#include "devtools/TestPurchasePanel.h"
#include "dialogs/Dialog.h"
#include "platform/gui/Gui.h"
#include "platform/scene/Scenes.h"
#include "platform/text/RichText.h"
#include "store/CreditsEconomy.h"
#include "store/TestPurchaseDialog.h"
#include "store/purchases/PurchasablePackage.h"
#include "store/vip/VIPLevel.h"
#include "tests/devtools/DevPanelTest.h"
#include "tests/support/Layering.h"

namespace casino {

namespace {

class DevDialogPagesPlayTest : public DevPanelTest {
public:
    // The slide position and the VIP level are static and outlive a test, so they are put back
    // here even when an assertion has ended the test early.
    ~DevDialogPagesPlayTest() override
    {
        Dialog::animInPos = Dialog::AnimPos::TOP;
        DevGUIMenuDialogs::testVIPLevel = 0;
    }
};

TEST_F(DevDialogPagesPlayTest, EachDialogButtonClosesThePanelAndTheRealOnesShow)
{
    startToLobby();
    allowError("Unlock Game: the catalogue has no machine mtm01 to announce.");
    // The fund has no package until the server reports it, so its offer closes as it opens.
    allowError("Rainy Day dialog shown without package defined.");
    // A false in shows means only that no dialog is demanded; the panel must close for these
    // buttons as well.
    struct Case {
        const char* button;
        bool shows;
    };
    for (const Case& c : {Case{"Welcome", true}, Case{"Need Credits", true}, Case{"Age Gate", true},
             Case{"Buy Confirm", true}, Case{"Mobile XPromo PQN", true}, Case{"Incentive PN Dialog", true},
             Case{"Unlock Game", false}, Case{"Charm Announce MOTD", false}, Case{"LTL Intro Dialog", false},
             Case{"Rainy Day Buy", false}, Case{"Test Purchases Dialog", true}}) {
        openPage({"Dialogs"});
        tapControl(c.button);
        EXPECT_FALSE(DevGUI::isActive()) << c.button;
        // Gives the dialog time to open before it is looked for.
        seconds(1);
        if (c.shows)
            EXPECT_TRUE(Dialog::isShowing()) << c.button;
        screenshot(std::string("devpanel/dialog_") + c.button + ".png");
        // A dialog left open would satisfy the check for the next button.
        closeDialogs();
    }
}

TEST_F(DevDialogPagesPlayTest, TheTestPurchaseRowsStepTheirBonusInTensAndListPackagesUpToTier200)
{
    startToLobby();
    openPage({"Dialogs"});
    tapControl("Test Purchases Dialog");
    waitFor("the test purchases", [] { return isShown("Test Purchases/Sizer/View/List"); });
    seconds(1);
    const List<Ref<TestPurchasePanel>> rows = Scenes::findComponents<TestPurchasePanel>();
    ASSERT_FALSE(rows.empty());
    // The list may hold only packages up to the highest tier the dialog allows.
    for (const Ref<TestPurchasePanel>& row : rows)
        EXPECT_LE(row->package->priceTier, TestPurchaseDialog::MAX_PRICE_TIER);
    const Ref<TestPurchasePanel> row = rows.front();
    // The row lies over the list's dark well, which would otherwise grey it.
    EXPECT_GT(
        layeringOf(row->sceneObject()->find("Background"), find("Test Purchases/Sizer/View/Sizer")).firstOnTop, 1000);
    EXPECT_EQ(row->bonus, 0);
    // At 0 the minus button must do nothing, so the bonus cannot turn negative.
    row->decrementClicked();
    EXPECT_EQ(row->bonus, 0);
    for (int i = 0; i < 3; ++i)
        row->incrementClicked();
    // Three taps in steps of ten.
    EXPECT_EQ(row->bonus, 30);
    EXPECT_EQ(row->bonusLabel->text(), "30%");
    // The expected text is computed from the same package with the bonus of 30, so it holds
    // whatever prices the catalogue has.
    EXPECT_EQ(row->totalCreditsLabel->text(),
        "Total Coins " + CreditsEconomy::convertCredits(row->package->totalCredits(30, false, 0), true));
    screenshot("devpanel/test_purchases.png");
}

TEST_F(DevDialogPagesPlayTest, PathToRichesButtonsOnlyLogWhileNoQuestRuns)
{
    startToLobby();
    openPage({"Dialogs"});
    expectError("Error: Path to Riches is not active on server, must set QUESTS_CURRENT_ACTIVE_QUEST to "
                "path_to_riches on server livedata!, current value is");
    tapControl("PTR Game Board");
    // Unlike the dialog buttons, this one only logs its error and leaves the panel open.
    EXPECT_TRUE(DevGUI::isActive());
    EXPECT_FALSE(Dialog::isShowing());
}

TEST_F(DevDialogPagesPlayTest, TheCharmWonButtonFindsASapphireCharmAndTheVIPLevelIsKeptInItsRange)
{
    startToLobby();
    openPage({"Dialogs"});
    // Without a valid charm key the tap below would have nothing to award, so the test stops here
    // if there is none.
    ASSERT_TRUE(DevGUIMenuDialogs::validCharmKey());
    tapControl("Charm Won");
    EXPECT_FALSE(DevGUI::isActive());

    openPage({"Dialogs"});
    // The value is set from outside and corrected while the page is drawn, which is why frames
    // must pass before it is read. 500 comes down to the highest level, or to 0 if no levels are
    // loaded, and -3 comes up to 0.
    DevGUIMenuDialogs::testVIPLevel = 500;
    frames(2);
    EXPECT_EQ(DevGUIMenuDialogs::testVIPLevel, VIPLevel::maxLevel ? VIPLevel::maxLevel->levelNumber : 0);
    DevGUIMenuDialogs::testVIPLevel = -3;
    frames(2);
    EXPECT_EQ(DevGUIMenuDialogs::testVIPLevel, 0);
}

TEST_F(DevDialogPagesPlayTest, TheAnimationPageSetsTheDefaultSlide)
{
    startToLobby();
    // The second name opens a page nested under the first.
    openPage({"Dialogs", "Animations"});
    tapControl("LEFT");
    // Changes the static default, which the fixture's destructor puts back to TOP.
    EXPECT_EQ(Dialog::animInPos, Dialog::AnimPos::LEFT);
    screenshot("devpanel/dialog_animations.png");
}

} // namespace
} // namespace casino
