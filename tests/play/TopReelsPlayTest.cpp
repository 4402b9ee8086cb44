/*
 * Plays the hi03 machine's top-reel jackpot from its pay table through to the player's credits.
 * One test compares the game's amount and its meter with the table; the other forces a jackpot
 * spin, follows the dollars up to the top line and the win title, and then spins again to see the
 * display cleared. The outcome must be forced and the balance read before the spin is tapped.
 */
#include "app/GameState.h"
#include "app/player/SlotsPlayer.h"
#include "core/data/PlayerResource.h"
#include "games/hi03/Hi03.h"
#include "platform/widgets/Label.h"
#include "slots/data/PayTable.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "store/CreditsEconomy.h"
#include "tests/support/MachineVisitTest.h"

namespace casino {
namespace {

/// The harbour machine's top line, played as a player would.
class TopReelsPlayTest : public MachineVisitTest {
public:
    static Ref<Hi03> machine() { return SlotBaseGame::instance()->sceneObject()->component<Hi03>(); }

    // An index out of range or an empty entry counts as not showing, so a false result does not
    // tell a hidden object from an absent one.
    static bool isShowing(const List<Ref<SceneObject>>& objects, int index)
    {
        return objects.hasIndex(index) && objects[index] && objects[index]->isActiveSelf();
    }
};

TEST_F(TopReelsPlayTest, TheJackpotIsTheTopTablesThreeDollarLineAndTheMeterShowsItAtTheBet)
{
    enter("hi03");
    const Ref<Hi03> game = machine();
    ASSERT_TRUE(game);
    const Shared<PayTable> table = PayTable::find(game->foregroundReelPaytableName);
    ASSERT_TRUE(table);
    // Stays zero if the table has no such line, which the check after the loop turns into a
    // failure instead of letting zero match zero.
    int64_t threeDollars = 0;
    for (const auto& [id, win] : table->lineWins) {
        if (win.symbol == "SCW" && win.symbolMatchCount == 3)
            threeDollars = win.credits;
    }
    EXPECT_GT(threeDollars, 0);
    EXPECT_EQ(game->JACKPOT_AMOUNT, threeDollars);
    ASSERT_TRUE(game->jackpotLabel);
    // The table's credits are scaled by both multipliers: a line of 1000 at multipliers 3 and 2
    // would read as 6000.
    EXPECT_EQ(game->jackpotLabel->text(),
        CreditsEconomy::convertCredits(threeDollars * game->multiplier() * GameState::baseWagerMultiplier()));
}

TEST_F(TopReelsPlayTest, DollarsFlyUpToTheOuterTopReelsAndWithTheMiddleOneWinTheJackpot)
{
    enter("hi03");
    const Ref<Hi03> game = machine();
    ASSERT_TRUE(game);
    server.force("hi03", "hi03_lighthouse_jackpot");
    const int64_t before = SlotsPlayer::instance()->credits->amount;
    tap("Go/Spin");
    waitFor("a dollar in flight", [&] { return game->isWaitingForDollarAnimations(); });
    for (const int step : {1, 2, 3}) {
        seconds(0.3);
        screenshot("top_reels_hi03_flight_" + std::to_string(step) + ".png");
    }
    waitFor("the top line", [&] { return static_cast<bool>(game->instancedPayline); }, 60);
    // The jackpot is 25 bets, whether the bottom reels won beside it or not.
    waitFor("the jackpot's win title", [&] { return game->isBigWinAnimating(); }, 120);
    seconds(0.8);
    screenshotBothShapes("top_reels_hi03_jackpot");

    EXPECT_EQ(game->getNumTriggeredDollarSigns(), 3);
    // Each lit lamp replaces its unlit partner, so the two lists are checked in opposite senses at
    // the same index.
    for (int top = 0; top < Hi03::TOP_REEL_COUNT; ++top) {
        EXPECT_TRUE(isShowing(game->wildBanners, top)) << top;
        EXPECT_TRUE(isShowing(game->activeDollars, top)) << top;
        EXPECT_FALSE(isShowing(game->inactiveDollars, top)) << top;
    }
    // The outer top reels took their dollars from below, so their own symbols lie hidden under the banners.
    for (const int top : {0, 2}) {
        // Asked for by position from zero, so 0 and 2 are the outer reels. The list must hold
        // something before its front is read.
        const auto shown = game->engine->getVisibleSymbolsAt(top, Hi03::TOP_LAYER);
        ASSERT_FALSE(shown.empty());
        EXPECT_FALSE(shown.front()->sceneObject() && shown.front()->sceneObject()->isActiveSelf()) << top;
    }
    EXPECT_FALSE(game->isAnticipationVFXShowing());
    waitUntilIdle();
    // The balance has lost the wager and gained the win, so adding the wager back leaves the whole
    // win. From 1000 with a wager of 100 and a win of 2500 it ends at 3400, and 3400 - 1000 + 100
    // = 2500. Wins on the bottom reels can only raise this, hence at least.
    EXPECT_GE(SlotsPlayer::instance()->credits->amount - before + game->currentWager,
        game->JACKPOT_AMOUNT * game->multiplier() * GameState::baseWagerMultiplier());
    expectCreditsAgree();

    // The next spin clears the line, the banners and the lamps before its reels stop.
    tap("Go/Spin");
    frames(2);
    EXPECT_FALSE(game->instancedPayline);
    EXPECT_FALSE(game->payline);
    for (int top = 0; top < Hi03::TOP_REEL_COUNT; ++top) {
        EXPECT_FALSE(isShowing(game->wildBanners, top)) << top;
        EXPECT_FALSE(isShowing(game->activeDollars, top)) << top;
    }
    // The second spin is still running, so it has to finish before the credits are compared.
    waitUntilIdle();
    expectCreditsAgree();
}

} // namespace
} // namespace casino
