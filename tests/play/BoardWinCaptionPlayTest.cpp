#include "bonus/summary/BonusSummary.h"
#include "dialogs/Dialog.h"
#include "slots/display/SpinPanel.h"
#include "tests/support/MachinePlayTest.h"

namespace casino {

namespace {

struct BoardAtABet {
    const char* machine;
    const char* bonus;
    int wager;
    /// What the board's running win is called.
    const char* caption;
};

/// A pick board played to its end at a bet, and then its summary, read as a player reads them.
class BoardWinCaptionPlayTest : public MachinePlayTest, public testing::WithParamInterface<BoardAtABet> {
public:
    std::string caption;
    std::string boardWin;
    std::string summaryBase;
    std::string summaryTotal;

protected:
    static bool isSummary() { return Dialog::currentTypeKey() == BonusSummary::DIALOG_TYPE; }
    bool showsOwnBonus() override { return isSummary() || MachinePlayTest::showsOwnBonus(); }
    void playOwnBonus() override
    {
        if (isSummary())
            return readSummary();
        frames(2);
        caption = textOf("Screen/Win/Caption");
        MachinePlayTest::playOwnBonus();
        boardWin = textOf("Screen/Win/Amount");
        waitFor("the summary", [] { return isSummary(); });
        readSummary();
    }

    void readSummary()
    {
        waitFor("the collect", [] { return isShown("Sizer/Collect") && !Dialog::isAnimating(); });
        summaryBase = isShown("Sizer/Base/Amount") ? textOf("Sizer/Base/Amount") : "";
        summaryTotal = textOf("Sizer/Total/Amount");
        tap("Sizer/Collect");
        waitFor("the summary to close", [] { return !isSummary(); });
    }
};

// The board writes every pick and its win in what the player is paid, so its summary names that same total alone: at
// a raised bet it had shown a base win that no screen before it held, times the bet, under a board that had counted
// the product already ("BONUS WIN 34,620", then "17,310" times "2X").
TEST_P(BoardWinCaptionPlayTest, TheBoardsWinIsWhatTheSummaryPays)
{
    const BoardAtABet& at = GetParam();
    enter(at.machine);
    waitUntilIdle();
    SpinPanel::instance()->setWager(at.wager);
    server.force(at.machine, at.bonus);
    tap("Go/Spin");
    waitUntilIdle();
    ASSERT_FALSE(boardWin.empty()) << "The board was not played.";
    EXPECT_EQ(caption, at.caption);
    EXPECT_EQ(summaryTotal, boardWin) << "The board's figure is the bonus's win.";
    EXPECT_EQ(summaryBase, "") << "No base win that the board never showed.";
    expectCreditsAgree();
}

INSTANTIATE_TEST_SUITE_P(Boards, BoardWinCaptionPlayTest,
    testing::Values(BoardAtABet{"ani04", "ani04_challenge", 2, "BONUS WIN"},
        BoardAtABet{"ani04", "ani04_challenge", 0, "BONUS WIN"}),
    [](const auto& info) {
        return std::string(info.param.machine) + (info.param.wager > 0 ? "_at_a_raised_bet" : "_at_the_base_bet");
    });

} // namespace

} // namespace casino
