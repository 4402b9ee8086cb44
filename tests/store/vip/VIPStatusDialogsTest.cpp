/*
 * Opens the VIP status and benefits dialogs in a running game and compares their labels, fills,
 * columns and pages with the player's level. The fixture first brings the player to a given number
 * of points, then a test opens one of three dialogs: the JXT one, the MVL one or the linked
 * overview. Expected values come from the ladder in VIPLevel, whose level numbers also index the
 * columns, pages and rows. Some tests change static or player state directly, so the order of
 * changing it and opening the dialog matters. Timed waits let tweens and scrolls finish before
 * their end values are read.
 */
#include "app/player/SlotsPlayer.h"
#include "core/collections/Dict.h"
#include "core/json/JSON.h"
#include "dialogs/Dialog.h"
#include "dialogs/DialogType.h"
#include "dialogs/ToDoList.h"
#include "dialogs/help/CheckmarkDisplay.h"
#include "dialogs/scrollers/ListScroller.h"
#include "dialogs/scrollers/PageScroller.h"
#include "lobby/data/LobbyGame.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/buttons/ImageButton.h"
#include "platform/widgets/layout/Grid.h"
#include "standin/core/Player.h"
#include "store/vip/LinkedVipOverviewBenefitsDialogJXT.h"
#include "store/vip/VIPBenefitsColumn.h"
#include "store/vip/VIPBenefitsDialog.h"
#include "store/vip/VIPBenefitsPanel.h"
#include "store/vip/VIPBenefitsRow.h"
#include "store/vip/VIPDialog.h"
#include "store/vip/VIPDialogGamePanel.h"
#include "store/vip/VIPLevel.h"
#include "store/vip/VIPNewIcon.h"
#include "store/vip/VIPSelectButton.h"
#include "tests/support/GameTest.h"

namespace casino {
namespace {

class VIPStatusDialogsTest : public GameTest {
public:
    void startWithPoints(int points)
    {
        startToLobby();
        closeDialogs();
        if (points == 0)
            return;
        server.withPlayer([points](standin::Player& player) { player.record["vip_points"] = points; });
        restart();
        closeDialogs();
    }

    /// The MVL template under a type of its own name, since the table names the JXT one.
    void openMVL(bool isIntro, bool shouldGoDirectToStatusMode)
    {
        const std::string name = "VIP/VIP MVL";
        // The name serves as both the type's key and its template. A second call finds the key
        // registered and adds nothing, so one test can open the dialog twice.
        if (!DialogType::exists(name))
            keptTypes.push_back(makeShared<DialogType>(
                JSON::parse(JSON::createJsonString("", JsonFields{{"key_name", name}, {"template", name}}))));
        // OPTION carries the intro flag, which shows the introducing part. OPTION1 set to true
        // brings the dialog up on its benefits pages, without the return button.
        ToDoList::addDialog(name, Dict::create(D::OPTION, isIntro, D::OPTION1, shouldGoDirectToStatusMode));
        waitForDialog(name);
    }

    template <typename T>
    static Ref<T> current()
    {
        return Dialog::instance()->currentDialog.as<T>();
    }

    // Holds a reference to the types made in openMVL for as long as the fixture lives. Googletest
    // builds a new fixture for each test, so the list starts empty every time.
    List<Shared<DialogType>> keptTypes;
};

TEST_F(VIPStatusDialogsTest, TheJXTDialogTweensTheProgressAndFillsTheColumnsOnTheFirstSwitch)
{
    // Half-way from silver's 150 points to gold's 1,000.
    startWithPoints(575);
    VIPDialog::showDialog(false, false);
    waitForDialog("vip");
    const Ref<VIPBenefitsDialog> dialog = current<VIPBenefitsDialog>();
    ASSERT_TRUE(dialog);
    // The player has 425 of the 850 points between the two levels: (575 - 150) / (1000 - 150) =
    // 0.5.
    EXPECT_EQ(dialog->vipPercentLabel->text(), "50%");
    EXPECT_EQ(textOf("Sizer/Overview/Level"), "Silver");
    EXPECT_TRUE(dialog->gemProgressParent->isActiveSelf());
    EXPECT_FALSE(dialog->gemMaxLevelParent->isActiveSelf());
    // The fill grows by a tween on its local x scale, so the end value is read after a wait and
    // with a tolerance of 1.
    seconds(3.5);
    EXPECT_NEAR(dialog->overviewFillObject->transform()->localScale().x, 390, 1);
    screenshot("vip/status_jxt.png");

    // The club's own mark stands while the linked program's branding is off, and the tab of the page on show is chosen.
    EXPECT_TRUE(isShown("Sizer/Overview/Club/Club"));
    EXPECT_FALSE(isShown("Sizer/Overview/Club/Linked"));
    EXPECT_TRUE(isShown("Sizer/Overview/Tabs/Overview/Selected"));
    EXPECT_TRUE(isShown("Sizer/Overview/Tabs/Benefits/Unselected"));
    EXPECT_EQ(find("Sizer/Overview/Tabs/Benefits")->component<VIPSelectButton>()->uiButton,
        find("Sizer/Overview/Tabs/Benefits")->component<ImageButton>());

    const auto column = [&](int level) { return dialog->benefitsColumns[level]; };
    // Empty text before the tap proves that the columns are filled by the first switch to the
    // benefits tab and not when the dialog opens.
    EXPECT_EQ(column(2)->extraPurchaseCoins->text(), "");
    tap("Sizer/Overview/Tabs/Benefits");
    seconds(1.5);
    EXPECT_TRUE(dialog->benefitsHasInitialized);
    EXPECT_EQ(column(2)->extraPurchaseCoins->text(), "20%");
    EXPECT_EQ(column(6)->dailyCreditsGiftLimit->text(), "50");
    // A perk's cell ticks the levels that have it and crosses the others.
    const auto isTicked = [](const Ref<SceneObject>& cell) {
        const Ref<CheckmarkDisplay> mark = cell->component<CheckmarkDisplay>();
        EXPECT_TRUE(cell->isActiveSelf());
        // Exactly one of the two marks must show, so the tick's state returned below also settles
        // the cross.
        EXPECT_NE(mark->checkedUI->isActiveSelf(), mark->uncheckedUI->isActiveSelf());
        return mark->checkedUI->isActiveSelf();
    };
    // Level 4 is the first with these two perks: checking 4 and 3 pins both sides of the limit.
    EXPECT_TRUE(isTicked(column(4)->earlyGameAccess));
    EXPECT_TRUE(isTicked(column(4)->accountManagerBullet));
    EXPECT_FALSE(isTicked(column(3)->earlyGameAccess));
    EXPECT_FALSE(isTicked(column(3)->accountManagerBullet));
    // The marker sits under the player's column, and the fill reaches just past it.
    EXPECT_EQ(dialog->goldSlider->parent(), dialog->benefitsColumns[1]->transform());
    EXPECT_NEAR(dialog->benefitsFillObject->transform()->localScale().x,
        dialog->benefitsColumns[1]->transform()->localPosition().x + VIPBenefitsDialog::BENEFITS_FILL_ADJUSTMENT, 1);
    // Each row of the table has its caption, and a perk's row the ticks of all seven columns.
    const Ref<VIPBenefitsRow> manager = find("Sizer/Benefits/Captions/Manager")->component<VIPBenefitsRow>();
    ASSERT_TRUE(manager);
    EXPECT_EQ(manager->titleLabel->text(), "Account manager");
    // Asserted rather than expected, because checks[4] is read next. The seven entries stand for
    // levels 0 to 6, and entry 4 must be the very cell that column 4 holds, not a copy of it.
    ASSERT_EQ(manager->checks.count(), 7);
    EXPECT_EQ(manager->checks[4], column(4)->accountManagerBullet);
    EXPECT_TRUE(isShown("Sizer/Benefits/Tabs/Benefits/Selected"));
    screenshot("vip/benefits_jxt.png");

    tap("Sizer/Benefits/Tabs/Overview");
    EXPECT_TRUE(dialog->overviewParent->isActiveSelf());
    tap("Sizer/Close");
    waitFor("the dialog to close", [] { return !Dialog::isShowing(); });
}

TEST_F(VIPStatusDialogsTest, AtTheTopLevelOnlyTheTopBadgeShowsAndNothingFills)
{
    startWithPoints(300000);
    ASSERT_EQ(SlotsPlayer::instance()->vipNewLevel, 6);
    VIPDialog::showDialog(false, false);
    waitForDialog("vip");
    const Ref<VIPBenefitsDialog> dialog = current<VIPBenefitsDialog>();
    EXPECT_FALSE(dialog->gemProgressParent->isActiveSelf());
    EXPECT_TRUE(dialog->gemMaxLevelParent->isActiveSelf());
    // The same wait as in the half-way test, so a fill that had started to grow would show in the
    // scale by now.
    seconds(3.5);
    EXPECT_EQ(dialog->overviewFillObject->transform()->localScale().x, 0);
    screenshot("vip/status_jxt_top.png");
}

// A level that the ladder lacks leaves the dialog's parts empty, logged, rather than reading a level that is not there.
TEST_F(VIPStatusDialogsTest, ALevelMissingFromTheLadderLeavesItsPanelEmpty)
{
    startWithPoints(0);
    // Both errors are announced before anything can log them: the first belongs to opening the
    // dialog at level 9, the second to the column's init(12) further down.
    expectError("VIPBenefitsDialog: the VIP ladder has no level 9.");
    expectError("VIPBenefitsColumn: the VIP ladder has no level 12.");
    // Written straight to the player object, past the points, and before the dialog opens, since
    // the dialog takes its level from there.
    SlotsPlayer::instance()->vipNewLevel = 9;
    VIPDialog::showDialog(false, false);
    waitForDialog("vip");
    const Ref<VIPBenefitsDialog> dialog = current<VIPBenefitsDialog>();
    EXPECT_FALSE(dialog->gemProgressParent->isActiveSelf());
    EXPECT_FALSE(dialog->gemMaxLevelParent->isActiveSelf());
    EXPECT_EQ(textOf("Sizer/Overview/Level"), "");
    const Ref<VIPBenefitsColumn> column = dialog->benefitsColumns[3];
    column->init(12);
    EXPECT_EQ(column->extraPurchaseCoins->text(), "");
    EXPECT_FALSE(column->icon->sceneObject()->isActiveSelf());
    EXPECT_FALSE(column->earlyGameAccess->component<CheckmarkDisplay>()->checkedUI->isActiveSelf());
}

TEST_F(VIPStatusDialogsTest, TheMVLDialogLaysOutFourGamesBesideEarlyAccessAndFiveWithout)
{
    startWithPoints(575);
    openMVL(false, false);
    const Ref<VIPDialog> dialog = current<VIPDialog>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(textOf("Sizer/Overview/Player/Texts/Status"), "VIP member: Silver");
    EXPECT_FALSE(dialog->introducingParent->isActiveSelf());
    EXPECT_EQ(textOf("Sizer/Banner/Label"), "VIP STATUS");
    // The layout's two machines beside the early-access slot.
    EXPECT_TRUE(dialog->VIPGames4->isActiveSelf());
    EXPECT_FALSE(dialog->VIPGames5->isActiveSelf());
    EXPECT_EQ(dialog->earlyAccessPanel->game, LobbyGame::vipEarlyAccessGame);
    // The early-access game is counted in allGames but sits in its own panel, so the grid has one
    // child fewer: three games leave two.
    EXPECT_EQ(dialog->VIPGames4Grid->transform()->childCount(), VIPLevel::allGames.count() - 1);
    seconds(1);
    screenshot("vip/status_mvl.png");
    tap("Sizer/Close");
    waitFor("the dialog to close", [] { return !Dialog::isShowing(); });

    // Five and more take the wide row, without the early-access slot, and a row holds no more than the grid's line.
    const Shared<LobbyGame> extra = LobbyGame::find("orchard01");
    // The count of games picks the layout, so the same game pushed four times is enough: three and
    // four make seven, more than one line takes.
    for (int i = 0; i < 4; ++i)
        VIPLevel::allGames.push_back(extra);
    openMVL(true, false);
    const Ref<VIPDialog> wide = current<VIPDialog>();
    EXPECT_TRUE(wide->VIPGames5->isActiveSelf());
    EXPECT_FALSE(wide->VIPGames4->isActiveSelf());
    EXPECT_TRUE(wide->introducingParent->isActiveSelf());
    EXPECT_EQ(wide->VIPGames5Grid->transform()->childCount(), wide->VIPGames5Grid->maxPerLine);
    // Five cells have four cell widths between the first centre and the last, so a shift of 4 *
    // -0.5 = -2 widths centres the row.
    EXPECT_EQ(wide->VIPGames5Grid->transform()->localPosition().x, 4 * wide->VIPGames5Grid->cellWidth * -0.5f);
    screenshot("vip/status_mvl_intro_wide.png");
    // allGames is static and outlives this test, so the four extras come off its end again for the
    // tests that follow.
    VIPLevel::allGames.resize(VIPLevel::allGames.count() - 4);
}

TEST_F(VIPStatusDialogsTest, TheMVLBenefitsPagesOpenOnThePlayersLevelAndStopAtTheLast)
{
    startWithPoints(575);
    openMVL(false, true);
    const Ref<VIPDialog> dialog = current<VIPDialog>();
    ASSERT_TRUE(dialog->benefitsParent->isActiveSelf());
    EXPECT_FALSE(dialog->returnButton->isActiveSelf());
    EXPECT_EQ(dialog->benefitsParent->transform()->localScale().x, 1);
    const Ref<PageScroller> pages = dialog->benefitsPageScroller;
    // Levels count from 0, so a top level of 6 makes seven pages, and a page's index is its level
    // number: silver opens on page 1.
    EXPECT_EQ(pages->totalPanels(), VIPLevel::maxLevel->levelNumber + 1);
    EXPECT_EQ(pages->scrollPos(), 1);
    seconds(1);
    screenshot("vip/benefits_mvl.png");
    const Ref<VIPBenefitsPanel> own = pages->panels[1]->component<VIPBenefitsPanel>();
    EXPECT_TRUE(own->background->isActiveSelf());
    EXPECT_EQ(own->extraPurchases->text(), "10%");
    EXPECT_EQ(own->pointsRequired->text(), "150");

    // Swiping with true moves on a page and with false moves back. At either end the position must
    // hold: of seven pages, 6 stays 6 on true and goes to 5 on false, while 0 stays 0 on false.
    pages->setScrollPosImmediate(pages->totalPanels() - 1);
    dialog->scrollBySwipe(true);
    EXPECT_EQ(pages->scrollPos(), pages->totalPanels() - 1);
    dialog->scrollBySwipe(false);
    EXPECT_EQ(pages->scrollPos(), pages->totalPanels() - 2);
    pages->setScrollPosImmediate(0);
    dialog->scrollBySwipe(false);
    EXPECT_EQ(pages->scrollPos(), 0);
}

TEST_F(VIPStatusDialogsTest, TheLinkedOverviewScrollsFromTheTopLevelDownToThePlayers)
{
    startWithPoints(575);
    LinkedVipOverviewBenefitsDialogJXT::showDialog(true);
    waitForDialog(LinkedVipOverviewBenefitsDialogJXT::TYPE_KEY);
    const auto dialog = current<LinkedVipOverviewBenefitsDialogJXT>();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->benefitsParent->isActiveSelf());
    // One entry for each level from 0 to the top one, keyed by level number, which is why silver's
    // row is entry 1 below.
    EXPECT_EQ(dialog->vipLevelItemMap.count(), VIPLevel::maxLevel->levelNumber + 1);
    EXPECT_EQ(dialog->vipPercentLabel->text(), "50%");
    EXPECT_EQ(dialog->vipBenefitsLevelInfo->text(), "Silver Level");
    // Touches wait for the intro scroll, which ends on the player's row.
    EXPECT_FALSE(dialog->levelListScroller->dialog);
    seconds(2.5);
    // The scroller gets its dialog only once the intro scroll is over, so this reference, empty
    // before the wait, tells that touches are now taken.
    EXPECT_EQ(dialog->levelListScroller->dialog, dialog);
    const Ref<SceneObject> own = dialog->vipLevelItemMap[1]->panel;
    ASSERT_TRUE(own);
    EXPECT_EQ(own->component<VIPBenefitsPanel>()->extraPurchases->text(), "10%");
    screenshot("vip/linked_overview_benefits.png");
    tap("Sizer/Benefits/Overview");
    EXPECT_TRUE(dialog->overviewParent->isActiveSelf());
    screenshot("vip/linked_overview.png");
}

} // namespace
} // namespace casino
