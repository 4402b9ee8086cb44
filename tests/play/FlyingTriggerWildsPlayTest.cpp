#include "games/duzurudu01/Duzurudu01.h"
#include "games/duzurudu01/Duzurudu01FreeSpins.h"
#include "games/grandma01/Grandma01.h"
#include "games/grandma01/Grandma01FreeSpins.h"
#include "games/ruru02/RURU02FreeSpins.h"
#include "games/ruru02/Ruru02.h"
#include "games/wow06/Wow06.h"
#include "games/wow06/Wow06FreeSpins.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/SlotBaseGame.h"
#include "tests/support/MachineVisitTest.h"

namespace casino {
namespace {

/// The machines whose trigger wilds fly in after the stop, played as a player would.
class FlyingTriggerWildsPlayTest : public MachineVisitTest {
public:
    /// Free spins of the machine, played until one of them raises `flying`, pictured `lead` seconds later, and to
    /// their end.
    template <class FreeSpins>
    void playFreeFlights(const std::string& key, const bool& flying, float lead, const std::string& shot)
    {
        server.force(key, "free_spins");
        tap("Go/Spin");
        waitFor("the free spins", [] { return static_cast<bool>(FreeSpinGame::instance()); }, 120);
        ASSERT_TRUE(FreeSpinGame::instance()->sceneObject()->component<FreeSpins>());
        waitFor("a free spin's flights", [&] { return flying; }, 900);
        seconds(lead);
        screenshotBothShapes(shot);
        waitUntilIdle();
        EXPECT_FALSE(FreeSpinGame::instance());
        expectCreditsAgree();
    }

    /// No trigger is left in view, and the wilds that the grid named show.
    static void expectTriggersTurned(const Ref<ReelGame>& game)
    {
        int wilds = 0;
        for (const Shared<SlotReel>& reel : game->engine->getReelArray()) {
            for (const Shared<SlotSymbol>& symbol : reel->visibleSymbols) {
                EXPECT_NE(symbol->serverName(), "TW");
                wilds += symbol->serverName() == "TWWD";
            }
        }
        EXPECT_GE(wilds, 2) << "the trigger and at least one cell";
    }

    /// Forces the feature, pictures it `lead` seconds after its flag is raised, and plays it to its end.
    void playFlights(
        const std::string& key, const std::string& feature, const bool& flying, float lead, const std::string& shot)
    {
        const Ref<ReelGame> game = SlotBaseGame::instance();
        server.force(key, feature);
        tap("Go/Spin");
        waitFor("the flights", [&] { return flying; });
        seconds(lead);
        screenshotBothShapes(shot);
        waitFor("the stop", [&] { return !flying && game->engine->isStopped(); });
        waitUntilIdle();
        expectTriggersTurned(game);
        expectCreditsAgree();
    }

    /// The whole visit: the feature in the base game, the machine's credit bonus (which stops a while on its scatters
    /// first), then the feature again in the free spins; each flight pictured `lead` seconds after `flying` is raised.
    template <class FreeSpins>
    void playEverywhere(const std::string& key, const std::string& feature, const bool& flying, float lead,
        const std::string& creditBonus)
    {
        enter(key);
        playFlights(key, feature, flying, lead, feature);
        server.force(key, creditBonus);
        spin();
        waitUntilIdle();
        expectCreditsAgree();
        playFreeFlights<FreeSpins>(key, flying, lead, key + "_free" + feature.substr(key.size()));
    }
};

TEST_F(FlyingTriggerWildsPlayTest, Grandma01SleighsFlyTheWildsInInTheBaseGameAndTheFreeSpins)
{
    playEverywhere<Grandma01FreeSpins>(
        "grandma01", "grandma01_sleighs", Grandma01::isFlyingInSleighs, 1.3f, "grandma01_snowman");
}

TEST_F(FlyingTriggerWildsPlayTest, Ruru02DiamondsFlyTheWildsInInTheBaseGameAndTheFreeSpins)
{
    playEverywhere<RURU02FreeSpins>("ruru02", "ruru02_diamonds", Ruru02::isFlyingInDiamonds, 0.85f, "ruru02_valet");
}

TEST_F(FlyingTriggerWildsPlayTest, Duzurudu01TheGenieSweepsAndTheCellsWhirlWildInTheBaseGameAndTheFreeSpins)
{
    playEverywhere<Duzurudu01FreeSpins>(
        "duzurudu01", "duzurudu01_genie", Duzurudu01::isFlyingInDiamonds, 0.9f, "duzurudu01_oasis");
}

TEST_F(FlyingTriggerWildsPlayTest, Wow06DragonsBurnTheWildsInInTheBaseGameAndTheFreeSpins)
{
    playEverywhere<Wow06FreeSpins>("wow06", "wow06_dragon_fire", Wow06::isBreathingInFire, 1.3f, "wow06_hoard");
}

} // namespace
} // namespace casino
