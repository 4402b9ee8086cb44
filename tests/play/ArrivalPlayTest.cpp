#include "dialogs/Dialog.h"
#include "platform/base/Strings.h"
#include "tests/support/GameTest.h"

namespace casino {

namespace {

constexpr int64_t secondsPerDay = 86'400;

/// A new player of the live game, as ./run serves it, who starts, comes back from a machine, starts again and comes
/// back after a week away: each start and each return shows one dialog by itself at most, and what waited behind it
/// comes at a later return.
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
            closeTopDialog();
            seconds(4);
        }
        return seen;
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
};

TEST_F(ArrivalPlayTest, AStartAReturnAndAWeekAwayEachShowOneDialogAtMostAndWhatWaitedComesLater)
{
    startToLobby();
    const List<std::string> firstStart = dialogsThatSurface();
    EXPECT_LE(firstStart.count(), 1) << "The first start: " << join(firstStart, ", ");

    List<std::string> returns;
    for (int visit = 1; visit <= 3; ++visit) {
        playAMachine();
        const List<std::string> back = dialogsThatSurface();
        EXPECT_LE(back.count(), 1) << "Return " << visit << ": " << join(back, ", ");
        returns.append(back);
    }
    EXPECT_GE(returns.count(), 2) << "What waited at one return comes at the next: " << join(returns, ", ");

    restart();
    const List<std::string> nextStart = dialogsThatSurface();
    EXPECT_LE(nextStart.count(), 1) << "A start of a returning player: " << join(nextStart, ", ");

    server.advanceClock(8 * secondsPerDay);
    restart();
    const List<std::string> weekAway = dialogsThatSurface();
    ASSERT_EQ(weekAway.count(), 1) << "A start after a week away: " << join(weekAway, ", ");
    EXPECT_EQ(weekAway[0], "likely_to_lapse_intro") << "The lobby waits for the machine of the player's choice.";

    // What waited behind it comes at a later return, one at a time.
    List<std::string> later;
    for (int visit = 1; visit <= 3; ++visit) {
        playAMachine();
        const List<std::string> back = dialogsThatSurface();
        EXPECT_LE(back.count(), 1) << "Return " << visit << " after the week away: " << join(back, ", ");
        later.append(back);
    }
    EXPECT_TRUE(later.contains("plw_highlights_dialog_sweetheart")) << join(later, ", ");
}

} // namespace

} // namespace casino
