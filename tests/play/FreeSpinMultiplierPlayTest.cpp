#include "bonus/outcomes/FreeSpinsOutcome.h"
#include "dialogs/Dialog.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/sound/Sounds.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/games/FreeSpinGame.h"
#include "tests/support/MachineVisitTest.h"

namespace casino {
namespace {

int timesHeard(const std::string& name)
{
    int count = 0;
    for (const std::string& played : Sounds::instance().played())
        count += played == name;
    return count;
}

/// The gondolas' climbing-multiplier free spins: the multiplier reel sounds at most once for each spin's wins, and
/// the run closes on the gondolier's summary.
TEST_F(MachineVisitTest, TheGondolasMultiplierReelSoundsOnceASpinAndTheRunEndsOnItsSummary)
{
    enter("gravenna02");
    server.force("gravenna02", "free_spins");
    tap("Go/Spin");
    waitFor("the free spins", [] { return FreeSpinGame::instance() && FreeSpinGame::instance()->outcomes(); }, 120);
    // Every spin of the run is known by now: at most one sound each.
    const int spins = FreeSpinGame::instance()->outcomes()->entryCount() + 1;
    waitUntilIdle();
    expectCreditsAgree();
    EXPECT_GE(timesHeard("freespin_multiplier_reel"), 1);
    EXPECT_LE(timesHeard("freespin_multiplier_reel"), spins);
    EXPECT_EQ(timesHeard("SummaryVOGV02"), 1);
}

/// The free spins pay each front reel where the outcome puts it, so that is where the player must see it once the
/// reels rest; a reel left before its old column would show wins on symbols that do not make them.
TEST_F(MachineVisitTest, TheGondolasFreeSpinsRestEachFrontReelBeforeTheColumnThatItCovers)
{
    enter("gravenna02");
    server.force("gravenna02", "free_spins");
    tap("Go/Spin");
    int spinsLooked = 0;
    bool wasStopped = true;
    waitFor(
        "the free spins to end",
        [&] {
            const Held<FreeSpinGame> game = FreeSpinGame::instance();
            // The run is over once its summary shows.
            if (!game || !game->engine || Dialog::isShowing())
                return spinsLooked > 0;
            const bool stopped = game->engine->isStopped();
            if (stopped && !wasStopped) {
                ++spinsLooked;
                for (const Shared<SlotReel>& reel : game->engine->getReelArrayByLayer(1)) {
                    const Ref<SceneObject> column = game->engine->getReelRootsAt(reel->reelID - 1, -1, 0);
                    EXPECT_NEAR(reel->getReelSceneObject()->transform()->position().x,
                        column->transform()->position().x, 0.001f)
                        << "spin " << spinsLooked << ", the front reel that covers column " << reel->reelID;
                }
            }
            wasStopped = stopped;
            return false;
        },
        300);
    waitUntilIdle();
    expectCreditsAgree();
}

} // namespace
} // namespace casino
