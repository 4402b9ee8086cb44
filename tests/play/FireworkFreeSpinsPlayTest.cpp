#include "bonus/outcomes/FreeSpinsOutcome.h"
#include "games/rir03/ZiraRir03FreeSpins.h"
#include "platform/engine/Time.h"
#include "platform/scene/SceneObject.h"
#include "slots/engine/SlotEngine.h"
#include "slots/games/FreeSpinGame.h"
#include "tests/support/FreeSpinRewrites.h"
#include "tests/support/MachineVisitTest.h"

namespace casino {
namespace {

/// The dynamite machine's free spins, whose three rockets shoot wild banners over the middle reels before the stop.
class FireworkFreeSpinsPlayTest : public MachineVisitTest {
public:
    static List<bool> shownBanners(const Ref<ZiraRir03FreeSpins>& game)
    {
        List<bool> shown;
        for (const Ref<SceneObject>& banner : game->expandedWildSymbols)
            shown.push_back(banner->isActive());
        return shown;
    }

    void nextSpin(const Ref<ZiraRir03FreeSpins>& game, const std::string& mutations)
    {
        waitFor("the next spin may be rewritten", [&] { return game->engine->isStopped(); }, 60);
        const int started = game->spinsStarted();
        rewriteNextMutations(game, mutations);
        waitFor("the spin", [&] { return game->spinsStarted() == started + 1; }, 60);
    }
};

TEST_F(FireworkFreeSpinsPlayTest, RocketsShootTheNamedReelsWildAndTheReelsStopOnlyOnceAllThreeHaveFinished)
{
    const Ref<ZiraRir03FreeSpins> game = spinIntoFreeSpins<ZiraRir03FreeSpins>("rir03", "free_spins");
    ASSERT_TRUE(game);
    waitFor("their start", [&] { return game->didInit; });
    ASSERT_EQ(game->expandedWildSymbols.count(), ZiraRir03FreeSpins::ROCKET_COUNT);

    // All three shoot: the show holds the reels until the third has finished its sequence.
    nextSpin(game, R"([{"type":"multi_reel_replacement","reels":[1,2,3],"symbol":"WD"}])");
    waitFor("the rockets", [&] { return game->rocket(2) && game->rocket(2)->isActive(); }, 10);
    EXPECT_TRUE(game->rocket(0) && game->rocket(1)) << "set up one after another";
    waitFor("the first banner", [&] { return game->expandedWildSymbols[0]->isActive(); }, 10);
    screenshotBothShapes("rir03_free_rockets");
    EXPECT_FALSE(game->engine->isStopped()) << "the reels spin on while the rockets fly";
    waitFor("the third rocket", [&] { return game->rocketsFinished() == 3; }, 10);
    EXPECT_EQ(shownBanners(game), (List<bool>{true, true, true}));
    waitFor("the stop", [&] { return game->engine->isStopped(); }, 10);
    EXPECT_EQ(shownBanners(game), (List<bool>{true, true, true})) << "the banners stand until the next spin";
    screenshotBothShapes("rir03_free_banners");

    // Numbers that name no rocket shoot nothing, and the spin still stops.
    nextSpin(game, R"([{"type":"multi_reel_replacement","reels":[0,2,4,-1],"symbol":"WD"}])");
    EXPECT_EQ(shownBanners(game), (List<bool>{false, false, false})) << "the last spin's banners are gone";
    waitFor("the second rocket's banner", [&] { return game->expandedWildSymbols[1]->isActive(); }, 20);
    EXPECT_EQ(shownBanners(game), (List<bool>{false, true, false}));
    EXPECT_FALSE(game->engine->isStopped());
    waitFor("the stop", [&] { return game->engine->isStopped(); }, 10);

    // Without a mutation there is no show: the rockets of the spin before are gone and the reels stop on their own.
    if (game->outcomes()->entryCount() > 0) {
        nextSpin(game, "");
        EXPECT_FALSE(game->rocket(0));
        EXPECT_EQ(shownBanners(game), (List<bool>{false, false, false}));
        waitFor("the stop", [&] { return game->engine->isStopped(); }, 10);
    }

    waitUntilIdle();
    EXPECT_FALSE(FreeSpinGame::instance()) << "the free spins ended";
    expectCreditsAgree();
}

} // namespace
} // namespace casino
