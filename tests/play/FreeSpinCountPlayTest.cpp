#include "bonus/outcomes/FreeSpinsOutcome.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/SlotBaseGame.h"
#include "tests/support/MachineVisitTest.h"

namespace casino {
namespace {

/// Free spins whose count comes to disagree with the spins that the server sent: the run plays the server's spins,
/// all of them and no more, and ends on its summary instead of spinning for ever.
class FreeSpinCountPlayTest : public MachineVisitTest {
public:
    Held<FreeSpinGame> startFreeSpins(const std::string& forced)
    {
        server.force("manor01", forced);
        tap("Go/Spin");
        waitFor(
            "the free spins",
            [] {
                const Held<FreeSpinGame> game = FreeSpinGame::instance();
                return game && game->outcomes() && game->hasFreespinGameStarted;
            },
            120);
        return FreeSpinGame::instance();
    }

    /// Plays the run to its end, and says whether the server's spins were all played.
    void finish(const Shared<FreeSpinsOutcome>& served)
    {
        waitUntilIdle();
        EXPECT_FALSE(FreeSpinGame::instance()) << "the run has ended";
        EXPECT_EQ(served->entryCount(), 0) << "every spin that the server sent was played";
        expectCreditsAgree();
        EXPECT_TRUE(log.take().starts_with("ReelGame.startNextFreespin()"));
    }
};

TEST_F(FreeSpinCountPlayTest, ACountThatSaysMoreThanTheServerSentEndsWithTheServersLastSpin)
{
    enter("manor01");
    const Held<FreeSpinGame> game = startFreeSpins("free_spins");
    game->setNumberOfFreespinsRemaining(game->numberOfFreespinsRemaining() + 2);
    expectError("free spins are counted, but the server sent no more.");
    finish(game->outcomes());
}

TEST_F(FreeSpinCountPlayTest, ACountThatRunsOutBeforeTheServersSpinsPlaysTheRestOfThem)
{
    enter("manor01");
    const Held<FreeSpinGame> game = startFreeSpins("free_spins");
    game->setNumberOfFreespinsRemaining(game->numberOfFreespinsRemaining() - 3);
    expectError("No free spins are counted, but the server sent 3 more.");
    finish(game->outcomes());
}

TEST_F(FreeSpinCountPlayTest, ARetriggerThatTheCountMissesIsStillPlayed)
{
    enter("manor01");
    const Held<FreeSpinGame> game = startFreeSpins("retrigger");
    const Shared<FreeSpinsOutcome> served = game->outcomes();
    // The count runs behind the server's spins until the retrigger shows its five; then they agree, and the count
    // forgets them again.
    waitFor("the retrigger", [&] { return game->numberOfFreespinsRemaining() >= served->entryCount(); }, 300);
    game->setNumberOfFreespinsRemaining(game->numberOfFreespinsRemaining() - 5);
    expectError("No free spins are counted, but the server sent 5 more.");
    finish(served);
}

} // namespace
} // namespace casino
