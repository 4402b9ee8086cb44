/*
 * Opens the paged lobby and drives its bottom bar through its tabs, its mask and the daily race
 * tooltip. The bar slides over several frames, so the tests let time pass before they check where
 * it rests, and look frame by frame when the movement itself matters. Race state lives in static
 * fields of DailyRace, which the tooltip test sets by hand before it asks the bar to show
 * anything.
 */
#include "app/GameState.h"
#include "core/time/GameTimer.h"
#include "features/friends/FacebookMember.h"
#include "features/races/DailyRace.h"
#include "lobby/MainLobby.h"
#include "lobby/MainLobbyBottomOverlayMVL.h"
#include "lobby/MainLobbyMVL.h"
#include "platform/base/Format.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Templates.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Sprite.h"
#include "tests/lobby/MVLLobby.h"
#include "tests/support/GameTest.h"

namespace casino {

namespace {

class BottomBarTest : public GameTest {
public:
    using Bar = MainLobbyBottomOverlayMVL;

    /// The paged lobby in place of the list.
    Ref<Bar> openPagedLobby()
    {
        startToLobby();
        closeDialogs();
        swapInTheMVLLobby(*this);
        // Dialogs are closed again after the swap, as one left open could cover the tabs that the
        // tests tap.
        closeDialogs();
        seconds(1);
        const Ref<Bar> bar = MainLobby::mvl()->bottomOverlay;
        // An ASSERT cannot be used in a function that returns a value, so a missing bar is
        // reported here and the caller still receives it.
        EXPECT_TRUE(bar);
        return bar;
    }

    /// The bar closed and then open on a screen of the given shape, for the eye.
    void lookClosedAndOpen(PixelSize size)
    {
        // The size is set before the lobby opens, so the bar is laid out for this shape from the
        // start.
        Screen::setSize(size);
        const Ref<Bar> bar = openPagedLobby();
        const std::string shape = formatText("{0}x{1}", size.width, size.height);
        screenshot("lobby/bottom_bar_closed_" + shape + ".png");
        tap("Bottom Bar/Tabs/Race");
        seconds(1);
        EXPECT_TRUE(bar->isExpanded());
        screenshot("lobby/bottom_bar_open_" + shape + ".png");
    }

    static float barY(const Ref<Bar>& bar) { return bar->transform()->localPosition().y; }
};

TEST_F(BottomBarTest, ATabSlidesTheBarOpenPastItsPlaceAndAnotherTabSwitchesThePanel)
{
    const Ref<Bar> bar = openPagedLobby();
    ASSERT_TRUE(bar->isCollapsed());
    EXPECT_EQ(barY(bar), Bar::FRIENDS_OFF_Y);
    EXPECT_FALSE(bar->friendsTabPanel->isActiveSelf()) << "A guest has the connect tab instead.";
    EXPECT_TRUE(bar->facebookConnectTabPanelHalf->isActiveSelf());
    EXPECT_TRUE(bar->dailyRaceBeginsSoon->isActiveSelf()) << "No race runs.";
    EXPECT_EQ(bar->linkedVipConnectLabelHalf->text(), "Link your VIP status and earn 50,000!");

    tap("Bottom Bar/Tabs/Race");
    // One frame is enough to start the slide but not to finish it, so the call below arrives while
    // the bar moves.
    frames(1);
    EXPECT_FALSE(bar->isCollapsed());
    bar->dailyRaceTabClicked();
    EXPECT_EQ(bar->selectedBottomTab, Bar::BottomTab::DAILY_RACE) << "A tap while it moves does nothing.";
    // The overshoot lasts only a moment, so the highest point is kept over every frame of the
    // slide. The 24 frames also carry the bar to rest, which the isExpanded() check below relies
    // on.
    float highest = barY(bar);
    for (int frame = 0; frame < 24; ++frame) {
        frames(1);
        highest = std::max(highest, barY(bar));
    }
    EXPECT_NEAR(highest, Bar::FRIENDS_SLIDE_OVERSHOOT, 1) << "It overshoots before it settles.";
    EXPECT_NEAR(bar->mask->alpha(), Bar::MASK_ALPHA, 0.01);
    EXPECT_TRUE(bar->isExpanded());
    EXPECT_TRUE(bar->dailyRacePanel->isActiveSelf());
    screenshot("lobby/bottom_bar_open.png");

    // With the bar already open, another tab swaps the panels at once; no frames pass before the
    // checks.
    bar->friendsTabClicked();
    EXPECT_EQ(bar->selectedBottomTab, Bar::BottomTab::FRIENDS);
    EXPECT_TRUE(bar->friendsPanel->isActiveSelf());
    EXPECT_FALSE(bar->dailyRacePanel->isActiveSelf());

    bar->maskClicked();
    seconds(0.5);
    EXPECT_TRUE(bar->isCollapsed());
    EXPECT_FALSE(bar->mask->sceneObject()->isActiveSelf());
    screenshot("lobby/bottom_bar_closed.png");
}

TEST_F(BottomBarTest, OnAWideScreenTheClosedTabsKeepClearOfTheFeatureButtons)
{
    lookClosedAndOpen({1280, 720});
}

TEST_F(BottomBarTest, OnASquarerScreenTheClosedTabsKeepClearOfTheFeatureButtons)
{
    lookClosedAndOpen({1024, 768});
}

TEST_F(BottomBarTest, TheTooltipTellsHowFarTheRankMoved)
{
    const Ref<Bar> bar = openPagedLobby();
    DailyRace::isUp = true;
    // The racers can be null because the label needs only how many there are, the "of 20".
    DailyRace::racers = List<Shared<FacebookMember>>(20, nullptr);
    DailyRace::currentRaceId = "4";
    // The last race told of differs from the current one, so the first call takes rank 8 as its
    // starting point and shows nothing.
    DailyRace::lastTooltipRaceId = "3";
    DailyRace::playerRank = 8;
    bar->showDailyRaceTooltip(false);
    EXPECT_FALSE(bar->dailyRaceTooltip->isActiveSelf()) << "A new race is only recorded.";

    DailyRace::playerRank = 5;
    bar->showDailyRaceTooltip(false);
    EXPECT_TRUE(bar->dailyRaceTooltip->isActiveSelf());
    EXPECT_EQ(bar->dailyRaceTooltipLabel->text(), "You are ranked 5 of 20\n\nUp 3 places!");
    // The move is measured from the rank last shown: 5 to 6 is one place down, though 6 is still
    // better than the 8 at the start.
    DailyRace::playerRank = 6;
    bar->showDailyRaceTooltip(false);
    EXPECT_EQ(bar->dailyRaceTooltipLabel->text(), "You are ranked 6 of 20\n\nDown one place");

    // The race ends on the bar's watch.
    DailyRace::raceTimer = makeShared<GameTimer>(1);
    bar->refreshUI();
    EXPECT_TRUE(bar->dailyRaceTodaysPrizeButton->isActiveSelf());
    seconds(1.5);
    EXPECT_FALSE(DailyRace::isUp);
    EXPECT_FALSE(DailyRace::raceTimer);
    EXPECT_TRUE(bar->dailyRaceBeginsSoon->isActiveSelf());
    // The list is static and outlives this test, so the null racers are taken out of it.
    DailyRace::racers.clear();
}

} // namespace

} // namespace casino
