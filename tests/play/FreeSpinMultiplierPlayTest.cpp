#include "bonus/outcomes/FreeSpinsOutcome.h"
#include "platform/sound/Sounds.h"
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

} // namespace
} // namespace casino
