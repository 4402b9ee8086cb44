/*
 * Plays one spin of nimsey01 with both the free spins and a moon jackpot forced before it, then
 * follows the won tier to the middle and back. Each wait opens the way for the next step: the
 * banner leads to the free spins, and the free spins to the module and its tiers. The test ends
 * once the machine is idle and the credits agree.
 */
#include "platform/scene/Transform.h"
#include "platform/sound/Sounds.h"
#include "platform/widgets/Label.h"
#include "slots/engine/SlotEngine.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/modules/jackpots/ScatterJackpotModule.h"
#include "tests/support/MachineVisitTest.h"

#include <algorithm>

namespace casino {
namespace {

/// The moon jackpots of nimsey01's free spins, played as a player would.
class ScatterJackpotPlayTest : public MachineVisitTest {
public:
    static Ref<ScatterJackpotModule> jackpots()
    {
        // Empty until the free spins open, so the null returned here is what the wait for the free
        // spins polls on.
        const Held<FreeSpinGame> game = FreeSpinGame::instance();
        return game ? game->sceneObject()->component<ScatterJackpotModule>() : nullptr;
    }
};

TEST_F(ScatterJackpotPlayTest, TheTiersShowTheirAmountsAndTheWonTierVisitsTheMiddleWhileTheWinRollsUp)
{
    enter("nimsey01");
    server.force("nimsey01", "free_spins");
    server.force("nimsey01", "nimsey01_moon_jackpots");
    tap("Go/Spin");
    waitFor("the banners", [this] { return isShown("Root1/Pick Me") && canTap(find("Root1/Pick Me")); });
    tap("Root1/Pick Me");
    waitFor("the free spins", [] { return static_cast<bool>(jackpots()); });
    waitFor("the tiers' texts", [] { return !textOf("Moon Jackpots/Tier5/Amount").empty(); });
    // The pay table pays 4 and 5 moons; the first tier shows the smaller, and its label the count that wins it.
    EXPECT_EQ(textOf("Moon Jackpots/Tier4/Any"), "Any 4");
    EXPECT_EQ(textOf("Moon Jackpots/Tier5/Any"), "Any 5");
    EXPECT_NE(textOf("Moon Jackpots/Tier4/Amount"), textOf("Moon Jackpots/Tier5/Amount"));
    screenshot("nimsey01_jackpot_tiers.png");

    const Ref<Transform> tier = find("Moon Jackpots/Tier4")->transform();
    // A copy taken before the tier sets off, since the return is checked against this exact
    // position.
    const Vec3 home = tier->position();
    waitFor(
        "the won tier in the middle",
        [&] { return jackpots()->jackpotDoneMoving && tier->position().x == jackpots()->JACKPOT_CENTER_POS.x; }, 300);
    EXPECT_TRUE(isShown("Moon Jackpots/Tier4/Glow")) << "the won tier celebrates while it is shown";
    screenshot("nimsey01_jackpot_won.png");
    waitFor("the tier back home", [&] { return tier->position() == home && !isShown("Moon Jackpots/Tier4/Glow"); });
    waitUntilIdle();
    expectCreditsAgree();
}

} // namespace
} // namespace casino
