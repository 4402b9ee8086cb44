#include "app/player/SlotsPlayer.h"
#include "core/Common.h"
#include "core/data/PlayerResource.h"
#include "dialogs/Dialog.h"
#include "dialogs/DialogType.h"
#include "dialogs/ToDoList.h"
#include "features/dailybonus/GenericRewardGrantDialog.h"
#include "features/friends/MFSDialog.h"
#include "lobby/MainLobby.h"
#include "lobby/MainLobbyJXT.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "store/vip/VIPLobby.h"
#include "tests/support/CollectDailyBonus.h"
#include "tests/support/GameTest.h"
#include "tests/support/NetworkLogin.h"

#include <set>

namespace casino {

namespace {

/// A new player of the live game, as ./run serves it, who starts, comes back from machines and from the VIP room,
/// starts again and comes back after a week away: each start and each return shows one unasked prompt at most, and
/// what waited behind it comes at a later return.
class ArrivalPlayTest : public GameTest {
public:
    ArrivalPlayTest()
        : GameTest(Tables::Live)
    {
    }

    /// The dialogs that open by themselves, each closed as the back key closes it, and a while given for the next.
    List<std::string> dialogsThatSurface()
    {
        List<std::string> seen;
        seconds(4);
        for (int i = 0; i < 8 && Dialog::isShowing(); ++i) {
            waitFor("a dialog to settle", [] { return !Dialog::isAnimating(); });
            seen.push_back(Dialog::currentTypeKey());
            if (const auto grant = Dialog::current().as<GenericRewardGrantDialog>()) {
                grantsSeen.push_back(grant->eventID);
                grantMessages.push_back(textOf("Sizer/Message"));
            }
            closeTopDialog();
            seconds(4);
        }
        return seen;
    }

    static int promptsIn(const List<std::string>& seen)
    {
        return static_cast<int>(std::ranges::count_if(
            seen, [](const std::string& key) { return DialogType::find(key)->isArrivalPrompt(); }));
    }

    void playAMachine()
    {
        openMachine("orchard01");
        for (int i = 0; i < 3; ++i) {
            waitUntilIdle();
            server.force("orchard01", "loss");
            spin();
        }
        returnToLobby();
    }

    void visitTheVIPRoom()
    {
        tap(MainLobby::instance()->sceneObject()->find("Foot/Bottom/Bar/VIP"));
        waitFor("the VIP room", [] { return VIPLobby::instance() && !MainLobby::instance(); });
        seconds(2);
        closeDialogs();
        pressKey(KeyCode::Escape);
        waitFor("the lobby", [] { return MainLobby::instance() && !VIPLobby::instance(); });
    }

    /// The copies of the friend selector that wait in the queue, shown or not.
    static int selectorsQueued()
    {
        return static_cast<int>(std::ranges::count_if(ToDoList::instance()->queue, [](const auto& entry) {
            return entry->dialogType && entry->dialogType->keyName() == MFSDialog::DIALOG_TYPE_KEY;
        }));
    }

    /// The grants that surfaced, by their events, in the order they came.
    List<std::string> grantsSeen;
    List<std::string> grantMessages;

    /// Each arrival, with what it showed, in the order played.
    List<std::string> arrivals;

    void expectOneAtMost(const std::string& moment, const List<std::string>& seen)
    {
        arrivals.push_back(moment + ": " + join(seen, ", "));
        EXPECT_LE(seen.count(), 1) << moment << ": " << join(seen, ", ");
    }
};

TEST_F(ArrivalPlayTest, AStartAReturnAndAWeekAwayEachShowOneDialogAtMostAndWhatWaitedComesLater)
{
    startToLobby();
    expectOneAtMost("the first start", dialogsThatSurface());

    List<std::string> returns;
    for (int visit = 1; visit <= 3; ++visit) {
        playAMachine();
        const List<std::string> back = dialogsThatSurface();
        expectOneAtMost(formatText("return {0}", visit), back);
        returns.append(back);
    }
    EXPECT_GE(returns.count(), 2) << "What waited at one return comes at the next: " << join(returns, ", ");

    visitTheVIPRoom();
    expectOneAtMost("the return from the VIP room", dialogsThatSurface());

    restart();
    expectOneAtMost("a start of a returning player", dialogsThatSurface());

    server.advanceClock(8 * Common::SECONDS_PER_DAY);
    restart();
    const List<std::string> weekAway = dialogsThatSurface();
    expectOneAtMost("a start after a week away", weekAway);

    // What waited behind it comes at the returns after, one at a time: the Sweet Surprize's word and the look back.
    List<std::string> later = weekAway;
    for (int visit = 1; visit <= 3; ++visit) {
        playAMachine();
        const List<std::string> back = dialogsThatSurface();
        EXPECT_LE(promptsIn(back), 1) << "Return " << visit << " after the week away: " << join(back, ", ");
        later.append(back);
    }
    EXPECT_TRUE(later.contains("likely_to_lapse_intro")) << join(later, ", ");
    EXPECT_TRUE(later.contains("plw_highlights_dialog_sweetheart")) << join(later, ", ");
    for (const std::string& arrival : arrivals)
        std::cout << arrival << "\n";
}

// A guest who played and left from inside a machine meets the prompt to connect at the next start. Skipping it lets
// the start's messages of the day surface, and they wait for later returns as any unasked prompt does: the skip asked
// for none of them, and they opened one after the other behind it.
TEST_F(ArrivalPlayTest, TheMessagesThatSkippingTheConnectPromptLetsSurfaceWaitForLaterReturns)
{
    startToLobby();
    (void)dialogsThatSurface();
    openMachine("orchard01");
    for (int i = 0; i < 3; ++i) {
        waitUntilIdle();
        server.force("orchard01", "loss");
        spin();
    }
    restart();
    const List<std::string> start = dialogsThatSurface();
    ASSERT_TRUE(start.contains("antisocial")) << join(start, ", ");
    expectOneAtMost("the start after a machine", start);

    List<std::string> returns;
    for (int visit = 1; visit <= 2; ++visit) {
        playAMachine();
        const List<std::string> back = dialogsThatSurface();
        expectOneAtMost(formatText("return {0}", visit), back);
        returns.append(back);
    }
    EXPECT_GE(promptsIn(returns), 1) << "The messages that waited come at the returns: " << join(returns, ", ");
}

// The first return of a guest is the connect prompt's, and the Super Streak's introduction waits for a later one. A
// player who collects the daily bonus in between has met the streak: the server offers its introduction no longer,
// and it does not come at the next return to explain what the player has done.
TEST_F(ArrivalPlayTest, AMessageThatWaitedIsDroppedOnceThePlayerHasDoneWhatItExplains)
{
    startToLobby();
    (void)dialogsThatSurface();
    playAMachine();
    const List<std::string> first = dialogsThatSurface();
    expectOneAtMost("the first return", first);
    ASSERT_TRUE(ToDoList::isDialogQueued("super_streak_motd")) << join(first, ", ") << "\n" << ToDoList::printQueue();

    ASSERT_TRUE(collectTheDailyBonus(*this));
    playAMachine();
    const List<std::string> second = dialogsThatSurface();
    screenshot("arrival/second_return_after_the_streak.png");
    EXPECT_FALSE(second.contains("super_streak_motd")) << join(second, ", ");
    EXPECT_FALSE(ToDoList::isDialogQueued("super_streak_motd")) << ToDoList::printQueue();
}

// The start's dialog pays a welcome grant, so an Escape pressed as soon as it shows, as it slides in, leaves it up for
// the player to read; one pressed once it stands closes it. The grant so closed is collected, as its collect button
// would, and is not offered again at the next start.
TEST_F(ArrivalPlayTest, AGrantStandsPastAnEarlyEscapeAndOneSoClosedIsNotOfferedAgain)
{
    startToLobby();
    waitFor("the start's dialog", [] { return Dialog::isShowing(); });
    const std::string first = Dialog::currentTypeKey();
    EXPECT_EQ(first, "generic_reward_grant");
    pressKey(KeyCode::Escape);
    seconds(2);
    EXPECT_EQ(Dialog::currentTypeKey(), first) << "An Escape pressed before the grant stood closed it";
    EXPECT_EQ(actionsOfType("reward_claim").count(), 0);
    pressKey(KeyCode::Escape);
    EXPECT_TRUE(runUntil([&] { return Dialog::currentTypeKey() != first; }, 5)) << "One Escape left " << first;
    settle();
    EXPECT_EQ(actionsOfType("reward_claim").count(), 1);
    EXPECT_EQ(server.credits(), SlotsPlayer::instance()->credits->amount);

    restart();
    const List<std::string> next = dialogsThatSurface();
    EXPECT_FALSE(next.contains("generic_reward_grant")) << join(next, ", ");
}

// A player who connected with friends is offered to send them credits at each return from a machine, which is an
// unasked prompt too: one that waited behind another stands for the next return, and no return queues a second.
TEST_F(ArrivalPlayTest, AConnectedPlayersStartsAndReturnsEachShowOneDialogAtMostAndQueueNoSecondSelector)
{
    ASSERT_NO_FATAL_FAILURE(logInThroughTheNetwork(*this));
    expectOneAtMost("the first start, connected", dialogsThatSurface());
    const int firstStartsGrants = grantMessages.count();

    List<std::string> returns;
    for (int visit = 1; visit <= 4; ++visit) {
        playAMachine();
        EXPECT_LE(selectorsQueued(), 1) << "return " << visit << ": " << ToDoList::printQueue();
        const List<std::string> back = dialogsThatSurface();
        expectOneAtMost(formatText("return {0}, connected", visit), back);
        returns.append(back);
    }
    EXPECT_TRUE(returns.contains(MFSDialog::DIALOG_TYPE_KEY)) << join(returns, ", ");

    visitTheVIPRoom();
    expectOneAtMost("the return from the VIP room, connected", dialogsThatSurface());

    restart();
    expectOneAtMost("a start of a returning player, connected", dialogsThatSurface());

    // Connecting brings its bonus and the welcome grant at once, and the grant that the first start had no room for
    // comes at this one: each grant comes once, and closing it with Escape takes it in.
    EXPECT_EQ(std::set<std::string>(grantsSeen.begin(), grantsSeen.end()).size(), grantsSeen.size())
        << join(grantsSeen, ", ");
    EXPECT_EQ(server.credits(), SlotsPlayer::instance()->credits->amount);

    server.advanceClock(8 * Common::SECONDS_PER_DAY);
    restart();
    expectOneAtMost("a start after a week away, connected", dialogsThatSurface());
    EXPECT_EQ(std::set<std::string>(grantsSeen.begin(), grantsSeen.end()).size(), grantsSeen.size())
        << join(grantsSeen, ", ");
    // A grant that waited for a later start greets a player who has played by then: it thanks them.
    ASSERT_GT(grantMessages.count(), firstStartsGrants) << "The grant that waited came.";
    for (int i = firstStartsGrants; i < grantMessages.count(); ++i)
        EXPECT_FALSE(containsText(grantMessages[i], "start you off")) << grantMessages[i];
    for (const std::string& arrival : arrivals)
        std::cout << arrival << "\n";
}

} // namespace

} // namespace casino
