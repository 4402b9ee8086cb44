#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/SlotBaseGame.h"
#include "tests/support/GameTest.h"

namespace casino {

namespace {

using OpeningReelsPlayTest = GameTest;

// Sticky Honey's reels first stood on the heads of their strips, which hold a honey pot on each of reels 1, 3 and 5:
// the look of a bonus won, on the screen before the first spin, that never played. They now start where the start of
// the game says.
TEST_F(OpeningReelsPlayTest, StickyHoneyFirstShowsNoBonusWon)
{
    startToLobby();
    closeDialogs();
    openMachine("hive01");
    waitFor("the reels", [] { return SlotBaseGame::instance() && SlotBaseGame::instance()->engine->isStopped(); });
    const auto reels = SlotBaseGame::instance()->engine->getReelArray();
    ASSERT_EQ(reels.count(), 5);
    std::string shown;
    int reelsShowingThePot = 0;
    for (const int reel : {0, 2, 4}) {
        bool showsThePot = false;
        for (const auto& symbol : reels[reel]->visibleSymbols) {
            showsThePot = showsThePot || symbol->serverName() == "BN";
            shown += symbol->serverName() + " ";
        }
        reelsShowingThePot += showsThePot ? 1 : 0;
        shown += "| ";
    }
    EXPECT_LT(reelsShowingThePot, 3) << shown;
    screenshot("hive01_opening.png");
}

} // namespace

} // namespace casino
