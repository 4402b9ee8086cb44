/*
 * Forces outcomes on the oz00 machine and checks the engine's list of wild reels against what the
 * reels do. One test compares that list with the symbols in sight after a mutating spin, the other
 * notes its first entry at each free spin's stop. Both let the game fall idle before they compare
 * credits.
 */
#include "bonus/outcomes/FreeSpinsOutcome.h"
#include "games/oz00/Oz00.h"
#include "games/oz00/ozFreeSpins.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/SlotBaseGame.h"
#include "tests/support/MachineVisitTest.h"

namespace casino {
namespace {

/// The emerald curtain's wild reels: wilds that grow to the reel's height after a mutating spin, and a reel-tall wild
/// that walks left across the free spins.
class WalkingWildPlayTest : public MachineVisitTest {};

TEST_F(WalkingWildPlayTest, AMutatingSpinGrowsEachLandedWildToItsReelsHeight)
{
    enter("oz00");
    const Ref<Oz00> game = SlotBaseGame::instance()->sceneObject()->component<Oz00>();
    ASSERT_TRUE(game);
    server.force("oz00", "oz00_cyclone_wilds");
    tap("Go/Spin");
    seconds(1);
    // A stopped engine alone would not show that this spin's mutations had arrived, so the wait
    // asks for a non-empty list as well.
    waitFor(
        "the stop",
        [&] { return game->engine->isStopped() && game->mutationManager && !game->mutationManager->mutations.empty(); },
        60);
    waitUntilIdle();
    const auto reels = game->engine->getReelArray();
    int grown = 0;
    for (int r = 0; r < reels.count(); ++r) {
        const bool isWild = reels[r]->visibleSymbols.front()->name.starts_with(Oz00::WILD);
        // The comparison fails both ways: for a wild reel that the list lacks, and for a listed
        // reel whose front symbol is no wild.
        EXPECT_EQ(game->engine->wildReelIndexes.contains(r), isWild) << "reel " << r;
        grown += isWild ? 1 : 0;
    }
    // Without this, a spin that landed no wild would pass the loop above.
    EXPECT_GE(grown, 1);
    screenshotBothShapes("oz00_grown_wilds");
    expectCreditsAgree();
}

TEST_F(WalkingWildPlayTest, TheFreeSpinsWildStandsOnTheLastReelAndWalksLeftOneReelASpin)
{
    const Ref<ozFreeSpins> game = spinIntoFreeSpins<ozFreeSpins>("oz00", "oz00_free_spins");
    ASSERT_TRUE(game);
    waitFor("their start", [&] { return game->didInit; });
    List<int> wildReels;
    // Starts true, so that reels at rest before the first spin do not count as a stop.
    bool wasStopped = true;
    (void)runUntil(
        [&] {
            if (!FreeSpinGame::instance())
                return true;
            // The wild reel as each of the five spins stops.
            const bool isStopped = game->engine->isStopped();
            // Only the change from turning to stopped is recorded, once a spin. A stop without a
            // wild reel records -1, which fails the final comparison.
            if (isStopped && !wasStopped && wildReels.count() < 5) {
                wildReels.push_back(game->engine->wildReelIndexes.empty() ? -1 : game->engine->wildReelIndexes[0]);
                if (wildReels.count() == 3)
                    screenshotBothShapes("oz00_walking_wild");
            }
            wasStopped = isStopped;
            return false;
        },
        600);
    EXPECT_EQ(wildReels, (List<int>{4, 3, 2, 1, 0}));
    waitUntilIdle();
    expectCreditsAgree();
}

} // namespace
} // namespace casino
