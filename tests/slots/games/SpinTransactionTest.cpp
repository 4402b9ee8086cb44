#include "app/Glb.h"
#include "slots/engine/SlotEngine.h"
#include "slots/games/SlotBaseGame.h"
#include "tests/support/GameTest.h"

namespace casino {
namespace {

constexpr const char* machine = "kite01";

/// Each spin is framed by one transaction of the crash reporter; a spin that finds the last one still open reports
/// it as failed, though that spin played out whole.
class SpinTransactionTest : public GameTest {
public:
    void SetUp() override
    {
        startToLobby();
        closeDialogs();
        openMachine(machine);
        waitUntilIdle();
        ASSERT_TRUE(Glb::isRecordingSpinTransactions());
    }

    /// The player's next spin, from the button, must find no transaction of the last one open.
    void expectTheNextSpinOpensAFreshOne()
    {
        EXPECT_FALSE(Glb::spinTransactionInProgress) << "The spin sequence ended with its transaction open.";
        server.force(machine, "loss");
        spin();
        EXPECT_FALSE(Glb::spinTransactionInProgress);
    }
};

TEST_F(SpinTransactionTest, APlainSpinEndsItsTransaction)
{
    server.force(machine, "win");
    spin();
    expectTheNextSpinOpensAFreshOne();
}

// An autospin's win display still holds the next spin back for a moment after the sequence has ended; autospins
// stopped in that moment leave the end to the display's release, which must close the transaction as every other
// end of a sequence does.
TEST_F(SpinTransactionTest, AutospinsStoppedWhileTheWinDisplayHoldsTheNextOneBackEndTheTransaction)
{
    const Held<SlotBaseGame> game = SlotBaseGame::instance();
    server.force(machine, "win");
    startTenAutospins();
    waitFor("the display to hold the next autospin back",
        [&] { return game->autoSpins() > 0 && !game->isGameBusy() && game->isSpinBlocked(); });
    game->stopSpin();
    waitUntilIdle();
    EXPECT_EQ(game->autoSpins(), 0);
    expectTheNextSpinOpensAFreshOne();
}

} // namespace
} // namespace casino
