#include "app/GameState.h"
#include "app/player/SlotsPlayer.h"
#include "core/Common.h"
#include "core/data/PlayerResource.h"
#include "core/scene/CommonSceneObject.h"
#include "dialogs/Dialog.h"
#include "features/campaigns/LTLLobbyMachineSelect.h"
#include "features/campaigns/LTLLobbySelectInfo.h"
#include "features/campaigns/LikelyToLapse.h"
#include "features/campaigns/PlayerLoveWeek.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyOption.h"
#include "lobby/options/LobbyOptionButton.h"
#include "platform/base/DateTime.h"
#include "platform/base/Strings.h"
#include "platform/scene/SceneObject.h"
#include "standin/core/Player.h"
#include "tests/support/GameTest.h"
#include "tests/support/LikelyToLapseMarker.h"

namespace casino {

namespace {

/// A player of the live game, as ./run serves it, who comes back after a week away.
class ReturningPlayerPlayTest : public GameTest {
public:
    ReturningPlayerPlayTest()
        : GameTest(Tables::Live)
    {
    }

    static int64_t credits() { return SlotsPlayer::instance()->credits->amount; }

    /// A losing spin, whatever it brings up after it, played to its end as a player would.
    void spinALoss()
    {
        waitUntilIdle();
        server.force("orchard01", "loss");
        spin();
    }

    /// The mark on a machine's tile in the lobby by which the event's machine is chosen.
    static Ref<LTLLobbyMachineSelect> markerOf(const std::string& gameKey) { return likelyToLapseMarkerOf(gameKey); }

    /// Closes what surfaces by itself, by its own button, as a player would, and says which dialogs those were. A
    /// dialog named `stayAt` is left open once it has come.
    List<std::string> closeWhatSurfaces(const std::string& stayAt = {})
    {
        List<std::string> seen;
        seconds(3);
        for (int i = 0; i < 12 && Dialog::isShowing(); ++i) {
            waitFor("a dialog to settle", [] { return !Dialog::isAnimating(); });
            const std::string key = Dialog::currentTypeKey();
            seen.push_back(key);
            if (key == stayAt)
                break;
            if (key == "likely_to_lapse_intro")
                tap("Sizer/Ok");
            else if (key.starts_with("plw_highlights_dialog_"))
                tap("Sizer/Close");
            else
                closeDialogs();
            seconds(2);
        }
        return seen;
    }

    /// As closeWhatSurfaces() at a start, and then at a return from a machine, unless `stayAt` came at the start: a
    /// start shows one dialog by itself, and those that waited behind it come at the returns after.
    List<std::string> closeWhatSurfacesByTheNextReturn(const std::string& stayAt = {})
    {
        List<std::string> seen = closeWhatSurfaces(stayAt);
        if (!stayAt.empty() && Dialog::currentTypeKey() == stayAt)
            return seen;
        openMachine("orchard01");
        returnToLobby();
        seen.append(closeWhatSurfaces(stayAt));
        return seen;
    }
};

TEST_F(ReturningPlayerPlayTest, AWeekAwayBringsTheLikelyToLapseEventAndTheLoveWeekPaidAsTheServerHasIt)
{
    startToLobby();
    closeWhatSurfaces();
    EXPECT_FALSE(LikelyToLapse::instance()) << "A first visit is not a return.";
    EXPECT_FALSE(PlayerLoveWeek::isActive());
    openMachine("orchard01");
    spinALoss();
    returnToLobby();
    closeWhatSurfaces();

    server.advanceClock(8 * Common::SECONDS_PER_DAY);
    restart();
    const List<std::string> seen = closeWhatSurfaces();
    EXPECT_EQ(seen, List<std::string>{"likely_to_lapse_intro"}) << "Seen: " << join(seen, ", ");
    // The returns after bring what waited, one each: the last week's campaign, begun with the spin and lost, and the
    // love week's look back.
    List<std::string> back;
    for (int visit = 0; visit < 2; ++visit) {
        openMachine("orchard01");
        returnToLobby();
        back.append(closeWhatSurfaces());
    }
    EXPECT_TRUE(back.contains("robust_challenges_ended")) << join(back, ", ");
    EXPECT_TRUE(back.contains("plw_highlights_dialog_sweetheart")) << "The love week's first day looks back.";
    ASSERT_TRUE(LikelyToLapse::instance());
    EXPECT_TRUE(PlayerLoveWeek::isActive());
    EXPECT_EQ(PlayerLoveWeek::currentDay, 0);

    // The event's 25 spins in a machine of the player's choice bring its gift, paid as the server books it.
    ASSERT_TRUE(LikelyToLapse::isInGameSelectionMode());
    const Shared<LikelyToLapse> event = LikelyToLapse::instance();
    const int target = event->spinTarget;
    EXPECT_EQ(target, 25);
    const Ref<LTLLobbyMachineSelect> marker = markerOf("orchard01");
    ASSERT_TRUE(marker);
    marker->onSelectButtonPressed();
    ASSERT_TRUE(event->lobbySelectInfo);
    event->lobbySelectInfo->onPlayButtonPressed();
    waitFor("the chosen machine", [] { return GameState::gameKey() == "orchard01" && isMachineIdle(); });
    // The week's campaign may finish a mission on the way, whose dialog takes a tap.
    for (int spins = 1; event->spinProgress < target - 1 && spins < 2 * target; ++spins)
        spinALoss();
    ASSERT_EQ(event->spinProgress, target - 1);
    waitUntilIdle();
    server.force("orchard01", "loss");
    tap("Go/Spin");
    waitForDialog("likely_to_lapse_complete");
    tap("Sizer/Open");
    waitFor("the gift", [] { return Dialog::currentTypeKey() == "mystery_gift"; });
    closeDialogs();
    settle();
    EXPECT_EQ(credits(), server.credits());

    // The next start does not say that time ran out on the event that paid its gift; a day later, the week goes on
    // and the event, seen through, does not come again.
    returnToLobby();
    closeWhatSurfaces();
    restart();
    const List<std::string> nextStart = closeWhatSurfaces();
    EXPECT_FALSE(nextStart.contains("likely_to_lapse_over")) << "Seen: " << join(nextStart, ", ");
    server.advanceClock(Common::SECONDS_PER_DAY);
    restart();
    const List<std::string> nextDay = closeWhatSurfaces();
    EXPECT_FALSE(nextDay.contains("likely_to_lapse_intro"));
    EXPECT_FALSE(nextDay.contains("likely_to_lapse_over")) << "Seen: " << join(nextDay, ", ");
    EXPECT_EQ(PlayerLoveWeek::currentDay, 1);
    EXPECT_EQ(credits(), server.credits());
}

// A second week away brings a second love week of the player's own: its first day looks back again, and each of its
// days' rewards is offered and paid once more, as a new week's are, while the first week's stay paid once.
TEST_F(ReturningPlayerPlayTest, ASecondWeekAwayBringsASecondLoveWeekWhoseDaysAreShownAndPaidAfresh)
{
    startToLobby();
    closeWhatSurfaces();
    openMachine("orchard01");
    spinALoss();
    returnToLobby();
    closeWhatSurfaces();

    int64_t paid = 0;
    for (int week = 1; week <= 2; ++week) {
        SCOPED_TRACE(week == 1 ? "the first week" : "the second week");
        server.advanceClock(8 * Common::SECONDS_PER_DAY);
        restart();
        List<std::string> back = closeWhatSurfacesByTheNextReturn();
        // After the first week the campaign that the spin began is told as lost first, and the look back waits for
        // the return after.
        if (week == 1) {
            EXPECT_TRUE(back.contains("robust_challenges_ended")) << join(back, ", ");
            openMachine("orchard01");
            returnToLobby();
            back.append(closeWhatSurfaces());
        }
        EXPECT_TRUE(back.contains("plw_highlights_dialog_sweetheart")) << "The week's first day looks back.";
        EXPECT_EQ(PlayerLoveWeek::currentDay, 0);

        server.advanceClock(Common::SECONDS_PER_DAY);
        restart();
        const List<std::string> nextDay = closeWhatSurfacesByTheNextReturn("plw_dialog_sweetheart");
        ASSERT_EQ(Dialog::currentTypeKey(), "plw_dialog_sweetheart") << "Seen: " << join(nextDay, ", ");
        EXPECT_EQ(PlayerLoveWeek::currentDay, 1);
        ASSERT_TRUE(PlayerLoveWeek::isDailyRewardValid()) << "The day's reward is offered.";
        const int64_t before = credits();
        tap("Sizer/Collect");
        waitFor(
            "the reward", [] { return Dialog::currentTypeKey() == "reward_credit_dialog" && !Dialog::isAnimating(); });
        tap("Sizer/Ok");
        settle();
        EXPECT_EQ(credits(), before + 1000);
        EXPECT_EQ(credits(), server.credits());
        paid += credits() - before;
        closeWhatSurfaces();
    }
    EXPECT_EQ(paid, 2000) << "Each week's first day paid once.";

    // The same day again pays nothing more.
    restart();
    closeWhatSurfaces();
    EXPECT_FALSE(PlayerLoveWeek::isDailyRewardValid());
    EXPECT_EQ(credits(), server.credits());
}

// The week's first day looks back on the player's own play: the year the account began, the machine spun most and the
// year's spins. A player who has not won yet has no biggest win, a figure of 0, whose place stays empty while the
// dialog stays open, where it closed with an error. The dialog waits for the first return to the lobby, and counts
// the spins played before it, once.
TEST_F(ReturningPlayerPlayTest, TheLoveWeeksHighlightsAreThePlayersOwnPlay)
{
    startToLobby();
    closeWhatSurfaces();
    openMachine("orchard01");
    for (int spin = 0; spin < 3; ++spin)
        spinALoss();
    returnToLobby();
    closeWhatSurfaces();

    server.advanceClock(8 * Common::SECONDS_PER_DAY);
    restart();
    List<std::string> seen = closeWhatSurfaces("plw_highlights_dialog_sweetheart");
    ASSERT_NE(Dialog::currentTypeKey(), "plw_highlights_dialog_sweetheart") << "It waits for the first return.";
    // The last week's campaign, begun with the spins and lost, takes the first return.
    openMachine("orchard01");
    returnToLobby();
    seen.append(closeWhatSurfaces("plw_highlights_dialog_sweetheart"));
    EXPECT_TRUE(seen.contains("robust_challenges_ended")) << join(seen, ", ");
    openMachine("orchard01");
    for (int spin = 0; spin < 2; ++spin) {
        spinALoss();
        EXPECT_NE(Dialog::currentTypeKey(), "plw_highlights_dialog_sweetheart") << "It waits for the lobby.";
    }
    returnToLobby();
    seen.append(closeWhatSurfaces("plw_highlights_dialog_sweetheart"));
    ASSERT_EQ(Dialog::currentTypeKey(), "plw_highlights_dialog_sweetheart") << "Seen: " << join(seen, ", ");
    seconds(2);
    ASSERT_EQ(Dialog::currentTypeKey(), "plw_highlights_dialog_sweetheart") << "The dialog stays.";
    int64_t createdAt = 0;
    server.withPlayer([&](standin::Player& player) { createdAt = player.createdAt(); });
    const int year = DateTime::fromUnixSeconds(static_cast<double>(createdAt)).year();
    EXPECT_EQ(textOf("Sizer/Player/Since"), "Playing since " + std::to_string(year));
    EXPECT_EQ(PlayerLoveWeek::favoriteGame(), "") << "The figure of 0 has left the model.";
    EXPECT_EQ(textOf("Sizer/Figures/Two/Name"), "SPINS THIS YEAR");
    EXPECT_EQ(textOf("Sizer/Figures/Two/Amount"), "5") << "The spins since the login are counted.";
    EXPECT_FALSE(isShown("Sizer/Figures/Three/Amount"));
    tap("Sizer/Close");
    const List<std::string> after = closeWhatSurfaces();
    EXPECT_FALSE(after.contains("plw_highlights_dialog_sweetheart")) << "Shown once. Seen: " << join(after, ", ");
    EXPECT_EQ(credits(), server.credits());
}

} // namespace

} // namespace casino
