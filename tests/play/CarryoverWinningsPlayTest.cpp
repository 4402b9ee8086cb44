#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "games/zazurovav01/Zazurovav01CarryoverWinningsModule.h"
#include "slots/display/SpinPanel.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/SlotBaseGame.h"
#include "tests/support/MachineVisitTest.h"

namespace casino {

/// Free spins that count on from the scatter win that brought them, which the base game pays with its own wins.
class CarryoverWinningsPlayTest : public MachineVisitTest {
protected:
    /// Spins the forced free spins in and waits until they have begun, from the carried win.
    Ref<Zazurovav01CarryoverWinningsModule> spinIntoTheCarriedFreeSpins()
    {
        const Ref<Zazurovav01CarryoverWinningsModule> module =
            SlotBaseGame::instance()->sceneObject()->component<Zazurovav01CarryoverWinningsModule>();
        server.force("zazurovav01", "free_spins");
        tap("Go/Spin");
        waitFor(
            "the free spins",
            [] { return FreeSpinGame::instance() && FreeSpinGame::instance()->hasFreespinGameStarted; }, 120);
        return module;
    }
};

// Three cacti pay five times the bet and bring the free spins, which count on from that win: the summary holds it,
// and the base game pays it once, with its own wins, as the server books it. Taken out of a bonus's payout that has
// already been paid and cleared, as when a bonus that never came into view leaves the base game to show its wins, the
// carried win leaves it at nothing: below zero it took the cacti's win from what the base game paid.
TEST_F(CarryoverWinningsPlayTest, TheFreeSpinsCountOnFromTheScatterWinWhichIsPaidOnce)
{
    enter("zazurovav01");
    Ref<Zazurovav01CarryoverWinningsModule> module = spinIntoTheCarriedFreeSpins();
    ASSERT_TRUE(module);
    const int64_t carried = module->executeGetCarryoverWinnings();
    EXPECT_EQ(carried, 5 * SpinPanel::betAmount());
    EXPECT_GE(BonusGamePresenter::instance()->currentPayout, carried);
    waitUntilIdle();
    closeDialogs();
    waitUntilIdle();
    expectCreditsAgree();
    EXPECT_EQ(module->executeGetCarryoverWinnings(), 0) << "the carried win is given up once the base game shows it";
    EXPECT_EQ(BonusGameManager::instance()->finalPayout, 0);

    module = spinIntoTheCarriedFreeSpins();
    ASSERT_EQ(module->executeGetCarryoverWinnings(), carried);
    ASSERT_EQ(BonusGameManager::instance()->finalPayout, 0) << "the last bonus's payout was paid and cleared";
    module->executePreShowNonBonusOutcomes();
    EXPECT_EQ(BonusGameManager::instance()->finalPayout, 0);
    EXPECT_EQ(module->executeGetCarryoverWinnings(), 0);
}

} // namespace casino
