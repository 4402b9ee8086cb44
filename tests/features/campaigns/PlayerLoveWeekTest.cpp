/*
 * Feeds player_love_data events to PlayerLoveWeek in a game started to the lobby, then checks its
 * state, the dialogs it opens and the requests it sends. The send helper parses an event's text
 * and dispatches it as the server's, and dayData builds the part about the day. PlayerLoveWeek
 * keeps its state in static members, so some tests set these directly, and what one case leaves
 * behind is there for the next. Dialogs open and close over time, so the tests wait for them, or
 * let seconds pass before asserting that none came.
 */
#include "features/campaigns/PlayerLoveWeek.h"
#include "core/data/CustomPlayerData.h"
#include "core/json/JSON.h"
#include "core/time/GameTimer.h"
#include "dialogs/Dialog.h"
#include "dialogs/GenericDialog.h"
#include "dialogs/ToDoList.h"
#include "features/campaigns/PlayerLoveWeekAction.h"
#include "features/campaigns/PlayerLoveWeekDialog.h"
#include "features/campaigns/PlayerLoveWeekHighlightsDialog.h"
#include "features/promotions/carousel/CarouselData.h"
#include "platform/base/DataNode.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Sprite.h"
#include "server/Server.h"
#include "server/ServerAction.h"
#include "tests/support/GameTest.h"

#include <set>

namespace casino {
namespace {

constexpr const char* eventOn = R"({"login": {"irka": {"player_love_week": {"enabled": "true"}}}})";

class PlayerLoveWeekTest : public GameTest {
public:
    void SetUp() override
    {
        // The switch for the event sits in the login data, so the override must be in place before
        // the game starts.
        server.overrideTables(DataNode::parse(eventOn));
        startToLobby();
        // Dialogs from the start are closed first, so that one seen later was caused by the test.
        closeDialogs();
        settle();
    }

    static void send(const std::string& json) { Server::dispatchEvents({JSON::parse(json)}); }

    // The ids are JSON text pasted in as it stands, brackets and quotes included. By default there
    // are four, one more than a draw returns.
    static std::string dayData(int day, const std::string& ids = R"(["a", "b", "c", "d"])")
    {
        return R"({"type": "player_love_data", "day_data": {"day": )" + std::to_string(day)
            + R"(, "share_count": 5, "community_uids": )" + ids + "}}";
    }

    // Gives -1 while no day is stored, which sets that apart from day 0.
    static int seenDay()
    {
        return CustomPlayerData::getInt(CustomPlayerData::PLAYER_LOVE_WEEK_LAST_DAY_SEEN_DIALOG, -1);
    }
};

TEST_F(PlayerLoveWeekTest, CommunityIdsAreThreeDifferentOnesOrNone)
{
    PlayerLoveWeek::communityIds = List<std::string>{"x", "y", "z"};
    // The draw is random, so it is repeated. With exactly three ids to choose from, each draw must
    // hold all three; comparing sets ignores their order, and a repeated id would make the set too
    // small.
    for (int draw = 0; draw < 20; ++draw) {
        const auto ids = PlayerLoveWeek::getRandomCommunityIds();
        ASSERT_TRUE(ids);
        EXPECT_EQ(std::set<std::string>(ids->begin(), ids->end()), (std::set<std::string>{"x", "y", "z"}));
    }

    // Enough entries but too few different ones would keep the draw going for ever.
    for (const List<std::string>& few : {List<std::string>{"x", "x", "y"}, List<std::string>{"x", "x", "x", "x"},
             List<std::string>{"x", "y"}, List<std::string>{}}) {
        // Announced before the call that logs it, once for each list.
        expectError("PlayerLoveWeek -- getCommunityIds -- not enough community Ids being sent.");
        PlayerLoveWeek::communityIds = few;
        EXPECT_FALSE(PlayerLoveWeek::getRandomCommunityIds());
    }
}

TEST_F(PlayerLoveWeekTest, DayDataPopsTheDaysDialogUntilSeenAndANewWeekClearsIt)
{
    send(dayData(3));
    waitForDialog("plw_dialog_sweetheart");
    EXPECT_EQ(seenDay(), 3);
    closeDialogs();

    // The same day again pops nothing.
    send(dayData(3));
    // Time for a dialog to open if one were coming; checked at once, the next line would pass too
    // early.
    seconds(2);
    EXPECT_FALSE(Dialog::isShowing());

    // A new run of the event clears the seen and collected days.
    server.overrideTables(DataNode::parse(R"({"live_data": {"PLAYER_LOVE_START_DATE": 2}})"));
    // The new start date takes effect through a restart, after which the stored start is 2 and day
    // 3 counts as unseen again.
    restart();
    closeDialogs();
    settle();
    EXPECT_EQ(CustomPlayerData::getInt(CustomPlayerData::PLAYER_LOVE_WEEK_CURRENT_START, -1), 2);
    send(dayData(3));
    waitForDialog("plw_dialog_sweetheart");
    closeDialogs();

    // Data without a day ends the event's slides and pops nothing.
    send(R"({"type": "player_love_data", "day_data": {}})");
    seconds(2);
    // A missing day is read as -1, which is outside the event.
    EXPECT_EQ(PlayerLoveWeek::currentDay, -1);
    EXPECT_FALSE(PlayerLoveWeek::isActive());
    EXPECT_FALSE(Dialog::isShowing());
    EXPECT_FALSE(CarouselData::findActiveByAction("player_love_week"));
}

// Day data that comes again while the day's dialog waits behind another, as it does after each spin, lines it up
// once.
TEST_F(PlayerLoveWeekTest, DayDataAgainWhileTheDaysDialogWaitsLinesItUpOnce)
{
    // Holds the front, so that the day's dialog has to wait in the list.
    GenericDialog::showDialog(Dict::create(D::TITLE, "In front", D::MESSAGE, "A dialog already open"));
    settle();
    for (int told = 0; told < 3; ++told) {
        send(dayData(3));
        seconds(1);
    }
    ASSERT_TRUE(ToDoList::isDialogQueued("plw_dialog_sweetheart"));
    // Closes just the dialog in front, so that the waiting one can follow; its own close comes
    // after.
    closeTopDialog();
    waitForDialog("plw_dialog_sweetheart");
    closeTopDialog();
    // A second copy in the list would open within these two seconds.
    seconds(2);
    EXPECT_FALSE(Dialog::isShowing()) << "Shown again: " << Dialog::currentTypeKey();
    EXPECT_FALSE(ToDoList::isDialogQueued("plw_dialog_sweetheart"));
}

TEST_F(PlayerLoveWeekTest, TheDaysOfTheWeekAndTheirImages)
{
    // An empty image means that the day has none: days 1 to 8 have one, while days 0 and 9 do not,
    // although the event is active on both.
    struct Case {
        int day;
        bool isActive;
        bool offersDaily;
        std::string image;
    };
    // The length is 9 days: the daily slide shows on days 1 to 7, and day 9 is still the event's.
    for (const Case& c :
        {Case{-1, false, false, ""}, Case{0, true, false, ""}, Case{1, true, true, "day1"}, Case{7, true, true, "day7"},
            Case{8, true, false, "day8"}, Case{9, true, false, ""}, Case{10, false, false, ""}}) {
        PlayerLoveWeek::currentDay = c.day;
        EXPECT_EQ(PlayerLoveWeek::isActive(), c.isActive) << c.day;
        EXPECT_EQ(PlayerLoveWeekDialog::shouldShowDialog(), c.offersDaily) << c.day;
        EXPECT_EQ(PlayerLoveWeek::getThemeImage(), c.image) << c.day;
    }
    // The reward's name is built from the day: day 2 gives "plw_sweetheart_day2", while day 0
    // gives "none", which is not valid.
    PlayerLoveWeek::currentDay = 0;
    EXPECT_EQ(PlayerLoveWeek::getThemeReward(), "none");
    EXPECT_FALSE(PlayerLoveWeek::isDailyRewardValid());
    PlayerLoveWeek::currentDay = 2;
    EXPECT_EQ(PlayerLoveWeek::getThemeReward(), "plw_sweetheart_day2");
    EXPECT_TRUE(PlayerLoveWeek::isDailyRewardValid());
}

TEST_F(PlayerLoveWeekTest, HighlightsAreKeptWhenADayLacksThemAndOneEmptyFriendIsNone)
{
    send(R"({"type": "player_love_data", "day_data": {"day": -1}, "highlights": {"member_since": 2020,
        "helpful_friend_uids": [""], "memories": [{"value": "orchard01"}, {"value": "7"}, {"value": "8"}]}})");
    // The fallback holds one entry, so a count of 0 proves that the list is present and empty, not
    // absent.
    EXPECT_EQ(PlayerLoveWeek::helpfulFriendIds.value_or(List<std::string>{"?"}).count(), 0);
    // The favorite game is the value of the first memory.
    EXPECT_EQ(PlayerLoveWeek::favoriteGame(), "orchard01");
    // This event has no highlights at all, so the year and the memories from the one before must
    // remain.
    send(R"({"type": "player_love_data", "day_data": {"day": -1}})");
    EXPECT_EQ(PlayerLoveWeek::memberSinceYear, 2020);
    EXPECT_EQ(PlayerLoveWeek::favoriteGame(), "orchard01");

    expectError("PlayerLoveWeek -- processData -- did not recieve the correct number of memories.");
    send(R"({"type": "player_love_data", "day_data": {"day": -1}, "highlights": {"memories": [{"value": "x"}]}})");
    // A wrong number of memories, one where three are needed, clears the favorite game instead of
    // keeping "orchard01".
    EXPECT_EQ(PlayerLoveWeek::favoriteGame(), "");
}

// A figure of 0 is one that the player has not made yet: it leaves the model, so that the highlights are offered no
// more, and the dialog shows the figures left in order, where it closed at once with an error.
TEST_F(PlayerLoveWeekTest, AZeroFigureLeavesItsPlaceEmptyAndTheModelWithout)
{
    // The fields two and three are the figures sent; shownTwo is the text expected in the second
    // place, empty when that place is hidden.
    struct Case {
        std::string two, three;
        std::string shownTwo;
        bool isThreeShown;
    };
    // With "0" and "12" sent, the 12 moves up into place Two and place Three is hidden. With both
    // at "0", neither place is shown.
    for (const Case& c : {Case{"0", "12", "12", false}, Case{"0", "0", "", false}, Case{"5", "0", "5", false},
             Case{"5", "12", "5", true}}) {
        // Sent anew for each case, since a case with a zero leaves the highlights unfit to be
        // offered.
        send(R"({"type": "player_love_data", "day_data": {"day": 0}, "highlights": {"member_since": 2020,
            "helpful_friend_uids": ["100000001", "100000002"], "memories": [{"value": "orchard01"},
            {"value": ")"
            + c.two + R"(", "title": "plw_memory_biggest_win"}, {"value": ")" + c.three
            + R"(", "title": "plw_memory_spins"}]}})");
        const std::string label = c.two + ", " + c.three;
        // Still offered at this point even with a zero: it is showing the dialog that takes the
        // zero out, as the checks after it show.
        EXPECT_TRUE(PlayerLoveWeekHighlightsDialog::shouldShowDialog()) << label;
        // Each case comes as the next arrival's look back, since an arrival shows one.
        ToDoList::beginArrival();
        PlayerLoveWeekHighlightsDialog::showDialog(PlayerLoveWeek::favoriteGame(), false);
        waitForDialog("plw_highlights_dialog_sweetheart");
        seconds(1);
        ASSERT_EQ(Dialog::currentTypeKey(), "plw_highlights_dialog_sweetheart") << label;
        EXPECT_EQ(isShown("Sizer/Figures/Two/Amount"), !c.shownTwo.empty()) << label;
        if (!c.shownTwo.empty())
            EXPECT_EQ(textOf("Sizer/Figures/Two/Amount"), c.shownTwo) << label;
        EXPECT_EQ(isShown("Sizer/Figures/Three/Name"), c.isThreeShown) << label;
        EXPECT_EQ(isShown("Sizer/Figures/Three/Amount"), c.isThreeShown) << label;
        const bool hadZero = c.two == "0" || c.three == "0";
        // Once a zero has been dropped, the favorite game reads as empty and the dialog is offered
        // no more; without a zero both stay as they were.
        EXPECT_EQ(PlayerLoveWeek::favoriteGame(), hadZero ? "" : "orchard01") << label;
        EXPECT_EQ(PlayerLoveWeekHighlightsDialog::shouldShowDialog(), !hadZero) << label;
        closeDialogs();
    }
}

TEST_F(PlayerLoveWeekTest, TwoHelpfulFriendsHideTheThirdFrameAndNoneHideAll)
{
    // Pairs the friends that are sent with the number of frames that should show.
    for (const auto& [friends, shown] :
        {std::pair{std::string(R"(["100000001", "100000002"])"), 2}, std::pair{std::string("[]"), 0}}) {
        send(R"({"type": "player_love_data", "day_data": {"day": 0}, "highlights": {"helpful_friend_uids": )" + friends
            + R"(, "memories": [{"value": "orchard01"}, {"value": "5", "title": "a"}, {"value": "6", "title": "b"}]}})");
        ToDoList::beginArrival();
        PlayerLoveWeekHighlightsDialog::showDialog("orchard01", false);
        waitForDialog("plw_highlights_dialog_sweetheart");
        // Frames fill from slot 0: with two friends, Friend0 and Friend1 are shown and Friend2 is
        // not.
        for (int slot = 0; slot < 3; ++slot)
            EXPECT_EQ(isShown("Sizer/Helpful/Friend" + std::to_string(slot)), slot < shown) << friends << slot;
        EXPECT_EQ(isShown("Sizer/Helpful/Heading"), shown > 0);
        closeDialogs();
    }
}

TEST_F(PlayerLoveWeekTest, TheWheelTurnsToTheDayAndLightsItsSegment)
{
    for (const int day : {1, 4, 7}) {
        send(dayData(day));
        waitFor("the daily dialog", [] { return Dialog::currentTypeKey() == "plw_dialog_sweetheart"; });
        const Ref<SceneObject> wheel = find("Sizer/Wheel/Turn");
        // Segments count from 0 and days from 1, so day 4 has segment Day3.
        const std::string segment = "Sizer/Wheel/Turn/Day" + std::to_string(day - 1) + "/Shadow";
        waitFor("the dialog to open", [] { return !Dialog::isAnimating(); });
        // On day 1 the wheel is already where it should be, so there is no turn to light the
        // segment after.
        if (day != 1) {
            seconds(1.5);
            EXPECT_TRUE(isShown(segment)) << "Day " << day << " lights after the wheel has mostly turned.";
        }
        seconds(2);
        // The shadow on the day's own segment is gone again once the wheel has come to rest.
        EXPECT_FALSE(isShown(segment)) << day;
        // The wheel turns back by a seventh of a circle for each day after the first. For day 4
        // that is 720 - 3 * 360 / 7 = 565.7, which leaves 205.7 degrees. The 720 keeps both sides
        // positive, because fmod keeps the sign of its first argument.
        EXPECT_NEAR(std::fmod(wheel->transform()->localEulerAngles().z + 720, 360.f),
            std::fmod(720 - (day - 1) * 360.f / 7, 360.f), 0.5f)
            << day;
        EXPECT_EQ(isShown("Sizer/Wheel/FinalDay"), day == 7);
        screenshot("player_love_week/wheel_day" + std::to_string(day) + ".png");
        if (day > 1)
            EXPECT_TRUE(isShown("Sizer/Wheel/Turn/Day0/Shadow")) << "Earlier days keep their shadows.";
        closeDialogs();
    }
}

TEST_F(PlayerLoveWeekTest, TheDayDataIsAskedForOnceACooldown)
{
    // Later counts are compared with this one, so requests sent during the start do not matter.
    const size_t before = actionsOfType("get_player_love_data").size();
    PlayerLoveWeek::getData();
    PlayerLoveWeek::getData();
    settle();
    EXPECT_EQ(actionsOfType("get_player_love_data").size(), before + 1);

    // The cooldown outlasts a game reset, and once over lets the next request go.
    PlayerLoveWeek::resetStaticClassData();
    PlayerLoveWeek::getData();
    settle();
    EXPECT_EQ(actionsOfType("get_player_love_data").size(), before + 1);
    // Ends the cooldown at once, so that the test need not wait for it.
    PlayerLoveWeek::checkDataTimer->startTimer(0);
    PlayerLoveWeek::getData();
    settle();
    EXPECT_EQ(actionsOfType("get_player_love_data").size(), before + 2);

    // Each type goes out with only its common members, and a reset drops the table until it is needed.
    const auto& table = PlayerLoveWeekAction::propertiesLookup();
    EXPECT_EQ(table.count(), 3);
    PlayerLoveWeekAction::resetStaticClassData();
    // Asked for anew instead of through the reference above, which must not be used once the reset
    // has dropped the table.
    EXPECT_EQ(PlayerLoveWeekAction::propertiesLookup().count(), 3);
}

} // namespace
} // namespace casino
