/*
 * Checks the dialog that asks for a first bet before the big slice machine starts: which four bets
 * it offers, which of them is marked as qualifying, and what choosing or closing does. Two tests
 * reach it through the lobby's launch request, as a player would, and the last opens it directly
 * with a small wager set of its own. The storm is driven by a static time range, which that test
 * sets and clears again.
 */
#include "store/mysterygift/bigslice/BigSliceSelectBetDialog.h"

#include "app/GameState.h"
#include "app/loading/Loading.h"
#include "core/collections/Dict.h"
#include "core/json/JSON.h"
#include "core/time/GameTimer.h"
#include "core/time/GameTimerRange.h"
#include "lobby/data/LobbyGame.h"
#include "platform/base/DataNode.h"
#include "platform/input/KeyCode.h"
#include "slots/data/SlotsWagerSets.h"
#include "slots/display/SpinPanel.h"
#include "store/mysterygift/MysteryGift.h"
#include "tests/store/StoreTest.h"
#include "tests/store/mysterygift/SelectBetTable.h"

namespace casino {

namespace {

constexpr const char* bigSliceMachine = "forest01";

class BigSliceSelectBetDialogTest : public StoreTest {
public:
    void startUnlocked(const std::string& more = "")
    {
        // Extra login data has to be served before the start, because the start is what logs in.
        if (!more.empty())
            serve(more);
        startToLobby();
        closeDialogs();
        // The machine opens at the second level; the first is enough for what is tested here.
        LobbyGame::find(bigSliceMachine)->isUnlocked = true;
    }

    void askForTheBet()
    {
        // The launch request must answer that it is asking for a bet, which means the machine has
        // not been started. The wait then lasts until the dialog has stopped moving.
        EXPECT_EQ(
            LobbyGame::find(bigSliceMachine)->askInitialBetOrTryLaunch(true), LobbyGame::LaunchResult::ASK_INITIAL_BET);
        waitFor("the bets",
            [] { return Dialog::currentTypeKey() == BigSliceSelectBetDialog::DIALOG_TYPE && !Dialog::isAnimating(); });
    }
};

} // namespace

TEST_F(BigSliceSelectBetDialogTest, TheLobbyAsksForTheFirstBetAndTheMachineStartsOnIt)
{
    startUnlocked();
    askForTheBet();
    // The lowest, the highest that has no big slice, the lowest that has, and the highest.
    expectOfferedBets({{"1,000"}, {"2,000"}, {"3,000", false, true}, {"1,000,000", true}});
    EXPECT_EQ(textOf("Sizer/Subheader"), "Bet 3,000 or more for the Secret Wheel");
    EXPECT_TRUE(isShown("Sizer/Close"));
    EXPECT_FALSE(isShown("Sizer/Storm")) << "No storm runs.";
    seconds(1);
    screenshots("big_slice_select_bet");

    // Bets count from zero, so 2 is the third one, the qualifying 3,000, and the machine has to
    // start on that amount.
    takeBetAndPlay(*this, 2, bigSliceMachine, 3000);
}

TEST_F(BigSliceSelectBetDialogTest, TheCloseButtonAndTheBackKeyLaunchNothing)
{
    startUnlocked();
    // Opening is handed over as a function so that the helper can bring up the dialog itself.
    expectClosingLaunchesNothing(*this, [this] { askForTheBet(); });
}

TEST_F(BigSliceSelectBetDialogTest, TheBetsAreChosenAroundTheQualifyingOneAndTheStormShowsItsIcon)
{
    startUnlocked(R"({"login": {"irka": {"big_slice_increase_chance": {"enabled": true}}}})");
    // With a minimum of 50, the lowest bet is 10, the highest below the minimum 20, the lowest
    // that qualifies 50 and the highest 500. The wager of 100 fits none of these places and must
    // not be offered.
    SlotsWagerSets::populateAllWagerSets(JSON::parse(R"({"sets": [{"key_name": "tiny", "big_slice_min_bet": 50,
        "wagers": [{"wager": 10}, {"wager": 20}, {"wager": 50}, {"wager": 100}, {"wager": 500}]}]})")
            ->getJsonArray("sets"));
    SlotsWagerSets::addGameWagerSetEntry(bigSliceMachine, "tiny");
    // The range starts before the current time and ends well after it, so the storm is running for
    // the whole test.
    MysteryGift::increasedBigSliceChanceRange =
        makeShared<GameTimerRange>(GameTimer::currentTime() - 60, GameTimer::currentTime() + 600);
    BigSliceSelectBetDialog::showDialog(Dict::create(D::GAME_KEY, std::string(bigSliceMachine)));
    waitFor("the bets", [] { return isShown("Sizer/Bets/Bet 3") && !Dialog::isAnimating(); });
    expectOfferedBets({{"10"}, {"20"}, {"50", false, true}, {"500"}});
    EXPECT_EQ(textOf("Sizer/Subheader"), "Bet 50 or more for the Secret Wheel");
    EXPECT_TRUE(isShown("Sizer/Storm"));
    EXPECT_FALSE(isShown("Sizer/Close")) << "Only the lobby asks for the close button.";
    screenshots("big_slice_select_bet_storm");
    // The range is static and would otherwise leave a storm running for tests that come later in
    // the same process.
    MysteryGift::increasedBigSliceChanceRange = nullptr;
}

} // namespace casino
