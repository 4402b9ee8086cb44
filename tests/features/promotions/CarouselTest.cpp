/*
 * Tests the lobby's carousel from its data to the drawn strip. The data tests parse small slide
 * files without a game and look at the static active, inactive and looped lists; the play tests
 * run the lobby and watch the strip turn, pause, react to taps and lose slides whose reason has
 * ended. Most of them go through reachCarousel, and many then call populateAll to put a short,
 * known file in place of the server's. The looped list holds a copy of a slide at each end, so
 * positions on the strip are counted from 1. The last tests check the size limits for streamed
 * pictures, which are reported through the log.
 */
#include "app/player/SlotsPlayer.h"
#include "core/data/Data.h"
#include "core/json/JSON.h"
#include "core/time/GameTimerRange.h"
#include "dialogs/Dialog.h"
#include "dialogs/scrollers/PageScroller.h"
#include "features/levelup/ExperienceLevelData.h"
#include "features/levelup/LevelUpDialog.h"
#include "features/promotions/carousel/CarouselData.h"
#include "features/promotions/carousel/CarouselPanelCustom.h"
#include "features/promotions/carousel/LobbyCarousel.h"
#include "lobby/data/LobbyGame.h"
#include "media/assets/DisplayAsset.h"
#include "platform/base/DataNode.h"
#include "platform/base/Files.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/render/Texture.h"
#include "platform/storage/Resources.h"
#include "platform/text/RichText.h"
#include "server/actions/PlayerAction.h"
#include "services/identity/SocialMember.h"
#include "store/sales/BRAQAction.h"
#include "store/sales/BRAQSale.h"
#include "tests/support/GameTest.h"
#include "ui/text/SdfTextExtensionFunctions.h"

#include <cmath>

namespace casino {

namespace {

/// A custom slide of the carousel file, with that action, sort index and time.
std::string slide(const std::string& action, int sortIndex, int seconds = 2)
{
    // The numbers for x and y are half the width and height, 457 of 914 and 117 of 234. Doubled
    // braces come out as single ones in the JSON.
    return formatText(R"({{"type": 8, "enable_android": true, "active": true, "action": "{0}", "sort_index": {1},
        "display_seconds": {2}, "images": [{{"x": 457, "y": 117, "width": 914, "height": 234, "url": "Coins_BG.png"}}]}})",
        action, sortIndex, seconds);
}

Shared<JSON> file(const List<std::string>& slides)
{
    // An empty list gives a valid file with an empty array, which leaves the carousel with only
    // its own default slide.
    return JSON::parse(R"({"slides": [)" + join(slides, ",") + "]}");
}

/// The slides as plain data, outside a game; a logged-in player is what makes a slide valid at all.
class CarouselDataTest : public ::testing::Test {
protected:
    void SetUp() override { SlotsPlayer::isLoggedIn = true; }
    // Login flag and slide lists are static, so both are put back; slides left here would
    // otherwise still be there for the next test.
    void TearDown() override
    {
        SlotsPlayer::isLoggedIn = false;
        CarouselData::resetStaticClassData();
    }

    static List<std::string> loopedActions()
    {
        List<std::string> actions;
        // Reads the strip from left to right, end copies included, and marks the carousel's own
        // slide with a star so that it differs from a file's slide with the same action.
        for (const Shared<CarouselData>& each : CarouselData::looped)
            actions.push_back(each->action() + (each->isDefault ? "*" : ""));
        return actions;
    }
};

TEST_F(CarouselDataTest, AFileWithNothingValidShowsOnlyTheDefaultSlide)
{
    // Each entry has one reason to be refused: switched off, not meant for Android, an action in
    // the wrong case, and an action that does not exist. All four must end up in the inactive
    // list.
    CarouselData::populateAll(file({
        R"({"type": 8, "enable_android": true, "active": false, "action": "buycoins"})",
        R"({"type": 8, "enable_android": false, "active": true, "action": "buycoins"})",
        R"({"type": 8, "enable_android": true, "active": true, "action": "Buycoins"})",
        R"({"type": 8, "enable_android": true, "active": true, "action": "no_such_action"})",
    }));
    // A lone slide gets no copies at its ends, so the loop has one entry and not three.
    EXPECT_EQ(loopedActions(), (List<std::string>{"buycoins*"}));
    EXPECT_EQ(CarouselData::inactive.count(), 4);
}

TEST_F(CarouselDataTest, SlidesLoopInSortOrderWithACopyAtEachEnd)
{
    CarouselData::populateAll(file({slide("vip_room", 2), slide("buycoins", 1)}));
    // Sorted, the slides are buycoins and vip_room. The last is copied to the front and the first
    // to the end, so moving past either end shows the right neighbour.
    EXPECT_EQ(loopedActions(), (List<std::string>{"vip_room", "buycoins", "vip_room", "buycoins"}));
    // A second file replaces the first one entirely; with the old slides kept, the loop would be
    // longer than the five entries expected.
    CarouselData::populateAll(file({slide("vip_room", 3), slide("buycoins", 1), slide("url_forum", 2)}));
    EXPECT_EQ(loopedActions(), (List<std::string>{"vip_room", "buycoins", "url_forum", "vip_room", "buycoins"}));
}

TEST_F(CarouselDataTest, DisplayTimesBelowASecondBecomeThree)
{
    // The times are 0, -4, 7 and missing. Only the 7 is kept; the other three become 3, so no
    // slide can flash past or stand without a time.
    CarouselData::populateAll(file({slide("buycoins", 1, 0), slide("vip_room", 2, -4), slide("url_forum", 3, 7),
        R"({"type": 8, "enable_android": true, "active": true, "action": "url_support", "sort_index": 4})"}));
    List<int> seconds;
    for (const Shared<CarouselData>& each : CarouselData::active)
        seconds.push_back(each->seconds);
    EXPECT_EQ(seconds, (List<int>{3, 3, 7, 3}));
}

TEST_F(CarouselDataTest, ActivatingAShownSlideChangesNothing)
{
    CarouselData::populateAll(file({slide("buycoins", 1), slide("vip_room", 2)}));
    const Shared<CarouselData> shown = CarouselData::findActiveByAction("buycoins");
    // A second activation must not enter the slide again. Two active slides and their two end
    // copies still make four.
    shown->activate(true);
    EXPECT_EQ(CarouselData::active.count(), 2);
    EXPECT_EQ(CarouselData::looped.count(), 4);
}

TEST_F(CarouselDataTest, DeactivatingTheLastSlideBringsTheDefaultBackUnlessTestersViewAll)
{
    CarouselData::populateAll(file({slide("buycoins", 1)}));
    // Once the only slide is gone the strip would be empty, so the default slide takes its place.
    // The slide itself is kept in the inactive list, from where it can be activated again.
    CarouselData::findActiveByAction("buycoins")->deactivate();
    EXPECT_EQ(loopedActions(), (List<std::string>{"buycoins*"}));
    ASSERT_TRUE(CarouselData::findInactiveByAction("buycoins"));

    CarouselData::isTestViewing = true;
    // The slide found here is the default one brought back above, since the file's own buycoins
    // slide is now inactive.
    CarouselData::findActiveByAction("buycoins")->deactivate();
    EXPECT_EQ(loopedActions(), (List<std::string>{"buycoins*"})) << "Testers keep every slide in view.";
}

TEST_F(CarouselDataTest, ATargetedSaleSlideAlwaysRunsTheTargetedSale)
{
    // Type 0 decides the action by itself: the buycoins given in the file is overwritten in both
    // the action and its name. The slide is looked up in the inactive list, as it is not shown
    // here.
    CarouselData::populateAll(file({R"({"type": 0, "enable_android": true, "active": true, "action": "buycoins"})"}));
    ASSERT_EQ(CarouselData::inactive.count(), 1);
    EXPECT_EQ(CarouselData::inactive[0]->action(), "targeted_sale");
    EXPECT_EQ(CarouselData::inactive[0]->actionName, "targeted_sale");
}

TEST_F(CarouselDataTest, AnActionIsKeptWholeAndSplitAtItsColon)
{
    CarouselData data;
    // The name is what stands before the colon, and the parameter is what follows with its spaces
    // trimmed, so " 3 " becomes "3". The full action keeps its spaces.
    data.setAction("xp_multiplier: 3 ");
    EXPECT_EQ(data.action(), "xp_multiplier: 3 ");
    EXPECT_EQ(data.actionName, "xp_multiplier");
    EXPECT_EQ(data.actionParameter, "3");
    // With nothing after the colon there is no split: the name keeps the colon and the parameter
    // stays empty.
    data.setAction("motd:");
    EXPECT_EQ(data.actionName, "motd:");
    EXPECT_EQ(data.actionParameter, "");
}

TEST(CarouselNamesTest, OnlyRelativeNamesThatStayInTheirFolderBecomePaths)
{
    // Two dots inside a name, as in a..b.png, are allowed. They are refused only where they form a
    // whole step of the path.
    for (const char* name : {"Coins_BG.png", "xpromo/jxt_CarouselBG.jpg", "a..b.png"})
        EXPECT_TRUE(CarouselData::isSafeResourceName(name)) << name;
    // Refused are the empty name, steps up to a parent folder, absolute paths, and names with a
    // scheme or drive letter. Backslashes count as separators too, so a\..\b.png fails like its
    // form with forward slashes.
    for (const char* name : {"", "../secret.png", "art/../../secret.png", "/etc/passwd", "\\\\host\\share.png",
             "https://example.com/x.png", "file:x.png", "c:\\x.png", "a\\..\\b.png"})
        EXPECT_FALSE(CarouselData::isSafeResourceName(name)) << name;
}

class CarouselPlayTest : public GameTest {
public:
    using GameTest::GameTest;

protected:
    static Held<LobbyCarousel> carousel() { return LobbyCarousel::instance(); }
    // An index into the looped list. With more than one slide, 0 is the copy of the last slide and
    // 1 is the first real one.
    static int position() { return carousel()->pageScroller->scrollPos(); }
    static std::string shownAction() { return CarouselData::looped[position()]->action(); }

    void reachCarousel()
    {
        startToLobby();
        closeDialogs();
        // The instance is checked first, because asking for the strip means little before the
        // carousel exists.
        waitFor("the carousel", [] { return carousel() && isShown("Carousel/Strip"); });
    }
};

TEST_F(CarouselPlayTest, TheFileFromTheServerFillsTheCarouselInTheLobby)
{
    reachCarousel();
    // The default slide alone makes a count of one, so more than one shows that the server's file
    // has arrived.
    waitFor("the file's slides", [] { return CarouselData::active.count() > 1; });
    seconds(1);
    screenshot("carousel/lobby.png");
    EXPECT_FALSE(CarouselData::active[0]->isDefault);
    EXPECT_TRUE(CarouselData::findInactiveByAction("xp_multiplier:2")) << "Switched on only by its feature.";
    EXPECT_TRUE(CarouselData::findInactiveByAction("motd:level_up_bonus_coins"));
    EXPECT_TRUE(CarouselData::findInactiveByAction("watch_to_earn")) << "The videos are not offered yet.";
}

TEST_F(CarouselPlayTest, EachSlideOfTheFileIsShownInTurn)
{
    // A sale on the buy page brings in the slides that announce it.
    server.overrideTables(DataNode::parse(
        R"({"login": {"braq": {"1": {"57": {"parameters": {"group1_popcorn_sale_package_2_sale_bonus_pct": 100}}}}}})"));
    reachCarousel();
    waitFor("the file's slides", [] { return CarouselData::active.count() > 1; });
    const Shared<CarouselData> sale = CarouselData::findActiveByAction("percentage_sale");
    ASSERT_TRUE(sale);
    // To look at: every slide that the lobby shows, one picture each.
    for (int position = 1; position + 1 < CarouselData::looped.count(); ++position) {
        carousel()->pageScroller->setScrollPosImmediate(position);
        seconds(0.6);
        screenshot(
            "carousel/slide_" + std::to_string(position) + "_" + CarouselData::looped[position]->action() + ".png");
    }
    EXPECT_EQ(timesLogged("CarouselPanelCustom"), 0) << "A slide's label asks for what its action cannot give.";
    // The sale's art stands in front of the dark backing that fills the strip until a slide's picture comes.
    int arts = 0;
    // The strip also holds panels of other slides, which yield null and are passed over. The sale
    // may appear on more than one panel if it has an end copy, so each one found is checked.
    for (const Ref<CarouselPanelCustom>& panel : find("Carousel/Strip")->componentsInChildren<CarouselPanelCustom>()) {
        const Ref<Renderer> art = panel->data == sale ? panel->componentInChildren<Renderer>() : nullptr;
        // The count goes up inside the condition, only for panels that have a renderer. A smaller
        // z lies nearer to the viewer, hence the comparison with the backing.
        if (art && ++arts)
            EXPECT_LT(art->transform()->position().z, find("Carousel/Back")->transform()->position().z);
    }
    // Without this the loop could have met no art of the sale at all and the test would still
    // pass.
    EXPECT_GT(arts, 0);
}

TEST_F(CarouselPlayTest, SlidesLoopForTheirOwnTimesAndJumpBackSilently)
{
    reachCarousel();
    CarouselData::populateAll(file({slide("buycoins", 1, 2), slide("vip_room", 2, 3), slide("url_forum", 3, 4)}));
    // Three slides and two end copies. Entry 4 is the copy of the first slide, from which the
    // strip jumps back to entry 1.
    ASSERT_EQ(CarouselData::looped.count(), 5);
    EXPECT_EQ(position(), 1);
    // Each slide stays its own time from the moment the strip starts towards it; after the copy of the first slide
    // at the end, the strip stands on the first one again.
    const struct {
        double after;
        int position;
    } steps[] = {{1.8, 1}, {0.7, 2}, {2.3, 2}, {0.5, 3}, {3.5, 3}, {1.0, 1}, {1.0, 1}, {0.5, 2}};
    // With times of 2, 3 and 4 seconds the strip moves at 2, 5, 9 and 11 seconds. The checks fall
    // at 1.8, 2.5, 4.8, 5.3, 8.8, 9.8, 10.8 and 11.3 seconds, just before and after those moves.
    // At 9.8 it already stands on 1 again, and that second stay counts from 9, not from the jump.
    for (const auto& step : steps) {
        seconds(step.after);
        EXPECT_EQ(position(), step.position) << "after another " << step.after << " s";
    }
}

TEST_F(CarouselPlayTest, ATouchStopsTheCarouselAndTheArrowsPauseItForTenSeconds)
{
    reachCarousel();
    // Each slide has only two seconds, so without a pause the strip would have moved several times
    // during the waits below.
    CarouselData::populateAll(file({slide("buycoins", 1, 2), slide("vip_room", 2, 2), slide("url_forum", 3, 2)}));
    tap("Carousel/Right");
    seconds(1);
    EXPECT_EQ(position(), 2);
    // Nine seconds after the tap the strip still stands. Two more pass the ten-second pause, and
    // it moves on to 3.
    seconds(8);
    EXPECT_EQ(position(), 2) << "The arrows pause the carousel.";
    seconds(2);
    EXPECT_EQ(position(), 3);

    carousel()->startTouchingCarousel();
    // Ten seconds would have been enough for the arrows' pause to run out; a touch has no such end
    // here.
    seconds(10);
    EXPECT_EQ(position(), 3) << "A touch holds it where the player left it.";
}

TEST_F(CarouselPlayTest, ATapRunsTheShownSlidesAction)
{
    reachCarousel();
    // With 30 seconds for each slide the strip does not move by itself between the check of the
    // shown action and the tap.
    CarouselData::populateAll(file({slide("buycoins", 1, 30), slide("vip_room", 2, 30)}));
    ASSERT_EQ(shownAction(), "buycoins");
    tap("Carousel/Strip");
    waitFor("the buy page", [] { return Dialog::isShowing() && !Dialog::isAnimating(); });
    // Only part of the key is compared, so any dialog with "buy" in its type key is accepted; the
    // key is printed on failure.
    EXPECT_NE(Dialog::currentTypeKey().find("buy"), std::string::npos) << Dialog::currentTypeKey();
}

TEST_F(CarouselPlayTest, ASaleSlideLeavesWhenItsSaleEnds)
{
    reachCarousel();
    const Shared<BRAQAction> deal = BRAQAction::findBuyCreditsDialog();
    ASSERT_TRUE(deal);
    // Set before the file is read, because a sale slide is only made active when there is a sale
    // to announce at that moment.
    deal->maxBonusSalePercent = 50;
    CarouselData::populateAll(file({slide("vip_room", 1, 30), slide("percentage_sale", 2, 30)}));
    ASSERT_TRUE(CarouselData::findActiveByAction("percentage_sale")) << "The buy page's sale runs.";
    // Without its time range the deal no longer runs. Nobody calls the carousel, so it has to
    // notice by itself within the second that follows.
    deal->timerRange = nullptr;
    seconds(1);
    EXPECT_FALSE(CarouselData::findActiveByAction("percentage_sale"));
    EXPECT_TRUE(CarouselData::findInactiveByAction("percentage_sale"));
}

// The happy hour ends while the player is in a machine, where no carousel runs to see its slide go: the lobby comes
// back without the slide, and nothing is logged as shown wrongly. The next hour's deal comes with the next login.
TEST_F(CarouselPlayTest, AHappyHourThatEndsDuringAVisitToAMachineIsGoneFromTheLobbyAtTheReturn)
{
    server.overrideTables(DataNode::parse(R"({"settings": {"calendar": {"enabled": true}}})"));
    reachCarousel();
    ASSERT_TRUE(CarouselData::findActiveByAction("happy_hour_sale")) << "The hour's deal came with the login.";
    openMachine("orchard01");
    // The remaining time depends on where in the hour the login fell, so it is read from the deal.
    // One second more carries both clocks past the end.
    const int left = BRAQSale::getSale(BRAQSale::SaleType::HAPPY_HOUR)->action->timerRange->timeRemaining();
    clock.advance(left + 1);
    server.advanceClock(left + 1);
    seconds(2);
    // Makes sure that the hour is really over before the return; otherwise the checks in the lobby
    // would say nothing about an ended sale.
    ASSERT_FALSE(BRAQSale::isSaleActive(BRAQSale::SaleType::HAPPY_HOUR));
    returnToLobby();
    closeDialogs();
    seconds(1);
    EXPECT_FALSE(CarouselData::findActiveByAction("happy_hour_sale"));
    EXPECT_TRUE(CarouselData::findInactiveByAction("happy_hour_sale"));
    EXPECT_EQ(timesLogged("Should not be showing"), 0);
}

// The turn of the day is also the turn of an hour: the happy hour that the login brought at 23:59 has ended by the
// player's return at 00:01, and the lobby comes back without its slide and without a word of it.
class CarouselLiveTest : public CarouselPlayTest {
public:
    // Takes the live tables in place of the default ones. The argument reaches GameTest through
    // the constructors that CarouselPlayTest inherits.
    CarouselLiveTest()
        : CarouselPlayTest(Tables::Live)
    {
    }
};

TEST_F(CarouselLiveTest, TheHappyHourAtMidnightLeavesTheLobbyQuietly)
{
    // The seconds left of the starting day. Had the clock started at 01:00, the remainder would be
    // 3600 and this 82,800.
    const auto toMidnight = static_cast<int64_t>(86400 - std::fmod(unixStart, 86400));
    // Both clocks go to one minute before midnight before the game starts, so that the login
    // itself happens at 23:59 and brings that hour's deal.
    clock.advance(static_cast<double>(toMidnight - 60));
    server.advanceClock(toMidnight - 60);
    reachCarousel();
    ASSERT_TRUE(CarouselData::findActiveByAction("happy_hour_sale")) << "The hour's deal came with the login.";
    openMachine("orchard01");
    // Two minutes on from 23:59 is 00:01, past the turn of the hour while the player is still in
    // the machine.
    clock.advance(120);
    server.advanceClock(120);
    seconds(2);
    returnToLobby();
    closeDialogs();
    seconds(1);
    EXPECT_FALSE(CarouselData::findActiveByAction("happy_hour_sale"));
    EXPECT_EQ(timesLogged("Should not be showing"), 0);
}

TEST_F(CarouselPlayTest, AfterALevelUpTheNextUnlockSlideShowsTheMachineThatIsNextNow)
{
    reachCarousel();
    // The level is raised without the experience that it takes.
    allowError("Level progress is below 0, which should never happen! Figure out the source of the issue!");
    CarouselData::populateAll(file({slide("buycoins", 1, 30),
        R"({"type": 5, "enable_android": true, "active": true, "action": "next_unlock", "sort_index": 0,
            "display_seconds": 30, "image1": "Next_Unlock_BG.png"})"}));
    const Shared<LobbyGame> first = LobbyGame::getNextUnlocked(1);
    ASSERT_TRUE(first);
    // The file calls the action next_unlock; the slide then takes the action of the machine
    // itself, "game:" and its key. That is what the searches here and below look for.
    waitFor("the slide",
        [] { return CarouselData::findActiveByAction("game:" + LobbyGame::getNextUnlocked(1)->keyName) != nullptr; });

    // Raises the level exactly to the one that opens the first machine, so it stops being the next
    // one and the slide must turn to its successor.
    LevelUpDialog::applyLevelUp(1, first->unlockLevel(), {});
    closeDialogs();
    seconds(1);
    const Shared<LobbyGame> next = LobbyGame::getNextUnlocked(first->unlockLevel());
    ASSERT_TRUE(next);
    EXPECT_FALSE(CarouselData::findActiveByAction("game:" + first->keyName))
        << "The open machine is no longer offered.";
    EXPECT_TRUE(CarouselData::findActiveByAction("game:" + next->keyName));
}

// At the top level no machine is left to unlock: the server's slide of the next machine is not shown, and asks for no
// picture of one.
TEST_F(CarouselPlayTest, AtTheTopLevelTheNextMachineSlideStaysAway)
{
    reachCarousel();
    // The slide must have been there at first, or its absence at the top level would prove
    // nothing.
    waitFor("the file's slides", [] { return CarouselData::findActiveByAction("next_unlock") != nullptr; });
    LevelUpDialog::isDevLevelUp = true;
    // The number of levels to add is the distance from the present level to the top, so the player
    // lands exactly on the maximum.
    PlayerAction::addLevels(ExperienceLevelData::maxLevel - SlotsPlayer::instance()->socialMember->experienceLevel);
    // The level-up dialog gives the levels.
    seconds(3);
    closeDialogs();
    // Stops here if the levels were not given, since the checks below hold only at the top level.
    ASSERT_EQ(SlotsPlayer::instance()->socialMember->experienceLevel, ExperienceLevelData::maxLevel);
    // Past the whole file's loop, and once more as the game starts at the top level.
    for (const bool again : {false, true}) {
        SCOPED_TRACE(again ? "after a restart" : "after the jump");
        if (again) {
            restartEngine();
            reachCarousel();
        }
        // Absence can only be shown by waiting: a slide brought back by a later turn of the strip
        // would be caught within this time.
        seconds(40);
        EXPECT_FALSE(LobbyGame::getNextUnlocked(ExperienceLevelData::maxLevel));
        EXPECT_FALSE(CarouselData::findActiveByAction("next_unlock"));
        EXPECT_TRUE(CarouselData::findInactiveByAction("next_unlock"));
    }
    screenshot("carousel/top-level.png");
}

TEST_F(CarouselPlayTest, AnImageNameThatLeavesItsFolderIsRefusedAndTheSlideLeaves)
{
    reachCarousel();
    // The message is announced before the file is read, since reading it is what leads to the
    // refusal.
    allowError("Carousel Slide: refused the image name: ../../secret.png");
    CarouselData::populateAll(file({slide("buycoins", 1, 30),
        R"({"type": 8, "enable_android": true, "active": true, "action": "vip_room", "sort_index": 2,
            "images": [{"url": "../../secret.png"}]})"}));
    seconds(1);
    EXPECT_FALSE(CarouselData::findActiveByAction("vip_room"));
    // With two slides the loop also holds a copy of vip_room at its front, yet the refusal is
    // logged once and not once for each copy.
    EXPECT_EQ(timesLogged("Carousel Slide: refused the image name: ../../secret.png"), 1);
}

TEST_F(CarouselPlayTest, APictureNamedByAValueThatIsNotThereFetchesNothingAndTheSlideLeaves)
{
    reachCarousel();
    // No machine is in its sneak preview, so the value is empty; a picture named as it stands is still fetched.
    CarouselData::populateAll(file({slide("buycoins", 1, 30),
        R"({"type": 8, "enable_android": true, "active": true, "action": "vip_room", "sort_index": 2,
            "images": [{"url_override": "sneak_preview_icon_url"}]})",
        R"({"type": 8, "enable_android": true, "active": true, "action": "url_forum", "sort_index": 3,
            "images": [{"url_override": "VIP_Crown.png"}]})"}));
    seconds(2);
    // The missing picture takes away only its own slide; the one after it, whose override is a
    // plain file name, stays active.
    EXPECT_FALSE(CarouselData::findActiveByAction("vip_room"));
    EXPECT_TRUE(CarouselData::findActiveByAction("url_forum"));
    EXPECT_EQ(timesLogged("Could not load texture"), 0);
}

TEST_F(CarouselPlayTest, LabelDesignsClampTheirScaleAndTurnTheirEffectsOn)
{
    reachCarousel();
    const Ref<RichText> label = spawn<RichText>();
    // A height of 1.5 comes back as 1, a width of 3 as 2, and 0.2 in both directions as 0.5. The
    // depth stays 1.
    const struct {
        float scaleX, scaleY;
        Vec3 expected;
    } scales[] = {{1, 1.5f, {1, 1, 1}}, {3, 1, {2, 1, 1}}, {0.2f, 0.2f, {0.5f, 0.5f, 1}}};
    for (const auto& each : scales)
        EXPECT_EQ(CarouselPanelCustom::applyLabelSize(label, each.scaleX, each.scaleY)->localScale(), each.expected);

    using Style = SdfTextExtensionFunctions;
    // A shadow moves the underlay up or down without thickening it, while an outline thickens it
    // without moving it, by at most 0.35: 4 becomes 0.35 and 0.2 stays.
    const struct {
        const char* design;
        bool isOn;
        Vec2 offset;
        float dilate;
    } effects[] = {
        {R"({"effect": "shadow", "effect_distance": 2})", true, {0, -0.5f}, 0},
        {R"({"effect": "shadow", "effect_distance": 0.3})", true, {0, 0.3f}, 0},
        {R"({"effect": "outline", "effect_distance": 4})", true, {0, 0}, 0.35f},
        {R"({"effect": "outline", "effect_distance": 0.2})", true, {0, 0}, 0.2f},
        {R"({"effect": "glow", "effect_distance": 1})", false, {}, 0},
    };
    // The same label is used throughout, so the last case also shows that an effect without an
    // underlay switches off the one left by the outline before it.
    for (const auto& each : effects) {
        CarouselPanelCustom::applyLabelDesignData(label, JSON::parse(each.design));
        EXPECT_EQ(Style::isUnderlayEnabled(label), each.isOn) << each.design;
        // With the underlay off, offset and thickness in the table are only fillers and are not
        // compared.
        if (!each.isOn)
            continue;
        EXPECT_EQ(Style::getUnderlayOffset(label), each.offset) << each.design;
        EXPECT_FLOAT_EQ(Style::getUnderlayDilate(label), each.dilate) << each.design;
    }
}

TEST_F(CarouselPlayTest, TheSaleBonusReadsAsAMultipleOrAPercentage)
{
    reachCarousel();
    const Shared<BRAQAction> deal = BRAQAction::findBuyCreditsDialog();
    ASSERT_TRUE(deal);
    CarouselData::populateAll(file({slide("buycoins", 1, 30)}));
    const auto panel = find("Carousel/Strip")->componentInChildren<CarouselPanelCustom>();
    ASSERT_TRUE(panel);
    const struct {
        int percent;
        // A bonus of 100 percent doubles the credits and reads 2X, and none at all reads 1X. The
        // 50 and 250 are no whole multiples and stay percentages.
        const char* text;
    } cases[] = {{100, "2X"}, {0, "1X"}, {50, "50%"}, {250, "250%"}};
    for (const auto& each : cases) {
        // The panel is not built again between cases, so getData has to read the deal's percentage
        // at the moment it is asked.
        deal->maxBonusSalePercent = each.percent;
        EXPECT_EQ(panel->getData("credit_sale_bonus"), each.text) << each.percent;
    }
}

constexpr const char* defaultPicture = "lobby_carousel/JXT_Logo_BG.jpg";

/// As `--debug` starts the game, which then checks the size of every picture that it streams.
struct DebugMode {
    DebugMode() { Data::isDebugModeForced = Data::debugMode = true; }
    // Runs at the end of the scope, also when an ASSERT leaves the test early, so the static flags
    // do not stay on for later tests. They become false whatever they were before.
    ~DebugMode() { Data::isDebugModeForced = Data::debugMode = false; }
};

// Until the file comes, or when none of its slides may show, the carousel shows a slide of its own, whose picture is
// streamed like the rest.
TEST_F(CarouselPlayTest, TheCarouselsOwnSlideShowsItsPictureWithoutAWarningOnATablet)
{
    // Declared before the game starts, so that pictures streamed on the way to the lobby are
    // checked as well.
    const DebugMode debugMode;
    Screen::setSize({1024, 768});
    reachCarousel();
    CarouselData::populateAll(file({}));
    waitFor("the slide's picture", [] { return DisplayAsset::isTextureCached(defaultPicture); });
    seconds(1);
    // The size check runs only in debug mode. If the start had switched the mode off, the absence
    // of warnings below would mean nothing.
    EXPECT_TRUE(Data::debugMode);
    EXPECT_EQ(timesLogged("Streamed image"), 0);
    screenshot("carousel/own-slide_1024x768.png");
}

// What the server streams is measured against what its name says it is: a JPEG is allowed half a byte a pixel.
TEST_F(CarouselPlayTest, EveryPictureThatTheServerStreamsIsWithinWhatItsKindAllows)
{
    reachCarousel();
    const DebugMode debugMode;
    const std::string images = Files::joinPath(Resources::folder(), "server/assets/Images");
    int checked = 0;
    for (const std::string& path : Files::filesBelow(images)) {
        if (!path.ends_with(".png") && !path.ends_with(".jpg"))
            continue;
        const std::string bytes = Files::read(Files::joinPath(images, path)).value();
        const Shared<Texture> picture = Texture::tryFromBytes(bytes, path);
        ASSERT_TRUE(picture) << path;
        const List<std::string> urls = DisplayAsset::findAllImageUrls(path);
        ASSERT_FALSE(urls.empty());
        // The check returns nothing and reports only through the log, so the outcome for all files
        // is read from the log counts after the loop.
        DisplayAsset::ridiculousTextureCheck(*picture, urls[0], std::ssize(bytes));
        ++checked;
    }
    // Guards against a wrong or empty folder, where the loop would check nothing and the counts
    // below would be zero anyway.
    EXPECT_GT(checked, 100);
    EXPECT_EQ(timesLogged("Streamed image file size"), 0);
    EXPECT_EQ(timesLogged("Streamed image dimensions are too big"), 0);

    // The same bytes as a PNG pass and, named as a JPEG, do not.
    const std::string png = Files::read(Files::joinPath(images, "lobby_carousel/Coins_BG.png")).value();
    const Shared<Texture> picture = Texture::tryFromBytes(png, "lobby_carousel/Coins_BG.png");
    // At 914 by 234 the picture has 213,876 pixels, so as a JPEG it may take up 106,938 bytes,
    // which this file exceeds. The reported address ends at the question mark, without the
    // version.
    expectError("Streamed image file size " + std::to_string(png.size())
        + " byte is too big for 914x234 on url http://host/Coins_BG.jpg?");
    DisplayAsset::ridiculousTextureCheck(*picture, "http://host/Coins_BG.png?version=1", std::ssize(png));
    DisplayAsset::ridiculousTextureCheck(*picture, "http://host/Coins_BG.jpg?version=1", std::ssize(png));
    // Two calls with the same bytes, one message: the name in the address decides the limit, not
    // the content.
    EXPECT_EQ(timesLogged("Streamed image file size"), 1);

    // A side of 1024 is allowed, one more is not.
    const auto svg = [](int width) {
        return formatText(
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="8" viewBox="0 0 {0} 8"/>)", width);
    };
    // The size is given as 10 bytes, far below any limit by kind, so only the width can cause a
    // message: 1024 passes quietly and 1025 is reported.
    DisplayAsset::ridiculousTextureCheck(*Texture::tryFromBytes(svg(1024), "a.png"), "http://host/a.png?", 10);
    expectError("Streamed image dimensions are too big at 1025x8 on url http://host/b.png?");
    DisplayAsset::ridiculousTextureCheck(*Texture::tryFromBytes(svg(1025), "b.png"), "http://host/b.png?", 10);
}

} // namespace

} // namespace casino
