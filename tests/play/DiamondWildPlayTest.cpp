#include "bonus/outcomes/FreeSpinsOutcome.h"
#include "core/json/JSON.h"
#include "features/campaigns/ThemedSidebarFit.h"
#include "games/ruru01/RURU01FreeSpinDiamondTrail.h"
#include "games/ruru01/RURUFreeSpins.h"
#include "platform/engine/Time.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "slots/data/SlotOutcome.h"
#include "slots/engine/SlotEngine.h"
#include "slots/games/FreeSpinGame.h"
#include "tests/support/FreeSpinRewrites.h"
#include "tests/support/MachineVisitTest.h"
#include "ui/effects/vfx/VisualEffectComponent.h"

namespace casino {
namespace {

/// The diamond machine, whose free spins send a diamond to each reel that turns wild, played as a player would.
class DiamondWildPlayTest : public MachineVisitTest {
public:
    static List<int> shownWilds(const Ref<RURUFreeSpins>& game)
    {
        List<int> shown;
        for (int reel = 0; reel < game->expandedWildSymbols.count(); ++reel) {
            if (game->expandedWildSymbols[reel]->isActive())
                shown.push_back(reel);
        }
        return shown;
    }

    static int flyingDiamonds(const Ref<RURUFreeSpins>& game)
    {
        int flying = 0;
        for (const Ref<SceneObject>& diamond : game->cachedDiamondTemplates)
            flying += diamond && diamond->isActive();
        return flying;
    }

    /// The first diamond in flight whose gem the screen draws past the rim round the reels, as "diamond 3 at
    /// (x, y)-(x, y) outside (x, y)-(x, y)"; empty while every one flies within it.
    static std::string diamondOutsideTheReels(const Ref<RURUFreeSpins>& game)
    {
        const std::optional<Bounds> reels = ThemedSidebarFit::reelsOnScreen();
        if (!reels)
            return "no reels on the screen";
        const auto corners = [](const Bounds& box) {
            return "(" + std::to_string(int(box.min().x)) + ", " + std::to_string(int(box.min().y)) + ")-("
                + std::to_string(int(box.max().x)) + ", " + std::to_string(int(box.max().y)) + ")";
        };
        for (int reel = 0; reel < game->cachedDiamondTemplates.count(); ++reel) {
            const Ref<SceneObject>& diamond = game->cachedDiamondTemplates[reel];
            const Ref<SceneObject> gem = diamond && diamond->isActive() ? diamond->find("Art/Gem") : nullptr;
            const std::optional<Bounds> drawn = gem ? ThemedSidebarFit::screenRectOf(gem) : std::nullopt;
            if (drawn
                && (drawn->min().x < reels->min().x || drawn->max().x > reels->max().x
                    || drawn->min().y < reels->min().y || drawn->max().y > reels->max().y))
                return "diamond " + std::to_string(reel) + " at " + corners(*drawn) + " outside " + corners(*reels);
        }
        return "";
    }
};

TEST_F(DiamondWildPlayTest, DiamondsFlyToTheNamedReelsAndEverySpinEndsWhateverItsMutationSays)
{
    const Ref<RURUFreeSpins> game = spinIntoFreeSpins<RURUFreeSpins>("ruru01", "free_spins");
    ASSERT_TRUE(game);
    waitFor("their start", [&] { return game->didInit; });
    ASSERT_EQ(game->expandedWildSymbols.count(), RURUFreeSpins::REEL_COUNT);
    ASSERT_EQ(game->wildRevealEffects.count(), RURUFreeSpins::REEL_COUNT);
    ASSERT_EQ(game->cachedDiamondTemplates.count(), RURUFreeSpins::REEL_COUNT);
    const List<Ref<SceneObject>> diamonds = game->cachedDiamondTemplates;
    EXPECT_EQ(flyingDiamonds(game), 0) << "the diamonds wait hidden";

    // The first spin: reels 0 and 4 at once.
    rewriteNextMutations(game, R"([{"type":"multi_reel_replacement","reels":[0,4],"symbol":"WD"}])");
    waitFor("two diamonds in flight", [&] { return flyingDiamonds(game) == 2; }, 30);
    const float sent = Time::gameTime();
    EXPECT_TRUE(shownWilds(game).empty()) << "the last spin's wilds are hidden before new diamonds fly";
    EXPECT_EQ(game->engine->wildReelIndexes, (List<int>{0, 4}));
    EXPECT_TRUE(diamonds[0]->isActive() && diamonds[4]->isActive());
    EXPECT_EQ(diamonds[0]->transform()->parent(), game->transform());
    // Diamond Boulevard's diamonds once crossed over its title, above the rim, before they dropped onto their reels:
    // each flies within the reels' window from its start to its landing.
    std::string outside = diamondOutsideTheReels(game);
    for (int frame = 0; frame < 20; ++frame) {
        frames(1);
        if (outside.empty())
            outside = diamondOutsideTheReels(game);
    }
    EXPECT_FALSE(game->engine->isStopped()) << "the reels spin on while the diamonds fly";
    screenshotBothShapes("ruru01_free_diamonds");

    waitFor(
        "the landings",
        [&] {
            if (outside.empty())
                outside = diamondOutsideTheReels(game);
            return shownWilds(game).count() == 2;
        },
        10);
    EXPECT_EQ(outside, "");
    EXPECT_NEAR(Time::gameTime() - sent, RURUFreeSpins::DIAMOND_FLIGHT_SECONDS, 0.15f);
    EXPECT_EQ(shownWilds(game), (List<int>{0, 4})) << "each diamond shows its own reel's wild only";
    EXPECT_EQ(flyingDiamonds(game), 0);
    // The sideways leg ended at the reel's stop, in the game's own space.
    EXPECT_NEAR(diamonds[0]->transform()->localPosition().x, game->reelStops[0], 1e-3);
    EXPECT_NEAR(diamonds[4]->transform()->localPosition().x, game->reelStops[4], 1e-3);
    EXPECT_NEAR(diamonds[4]->transform()->position().y, 0, 1e-3) << "the downward leg ends at the middle";
    EXPECT_FALSE(diamonds[0]->component<RURU01FreeSpinDiamondTrail>()->isEnabled());
    EXPECT_TRUE(game->wildRevealEffects[0]->sceneObject()->isActive()) << "the reveal plays where it landed";
    screenshotBothShapes("ruru01_free_expanded_wilds");
    waitFor("the stop", [&] { return game->engine->isStopped(); }, 30);

    // A reel the game does not have is told of and passed over; the reel it can reach still gets its diamond.
    waitFor("the next spin may be rewritten", [&] { return game->engine->isStopped() && !flyingDiamonds(game); });
    expectError("the mutation names reel 7");
    rewriteNextMutations(game, R"([{"type":"multi_reel_replacement","reels":[7,1],"symbol":"WD"}])");
    waitFor("one diamond in flight", [&] { return flyingDiamonds(game) == 1; }, 60);
    EXPECT_TRUE(diamonds[1]->isActive());
    EXPECT_EQ(game->engine->wildReelIndexes, (List<int>{1}));
    waitFor("its landing", [&] { return shownWilds(game) == List<int>{1}; }, 10);
    waitFor("the stop", [&] { return game->engine->isStopped(); }, 30);

    // Only reels out of reach, and then no mutation at all: nothing to wait for, so the reels stop on their own.
    for (const char* mutations : {R"([{"type":"multi_reel_replacement","reels":[-1,5],"symbol":"WD"}])", ""}) {
        SCOPED_TRACE(mutations);
        waitFor("the next spin may be rewritten", [&] { return game->engine->isStopped() && !flyingDiamonds(game); });
        if (game->outcomes()->entryCount() == 0)
            break;
        const int left = game->numberOfFreespinsRemaining();
        if (*mutations) {
            expectError("the mutation names reel -1");
            expectError("the mutation names reel 5");
        }
        rewriteNextMutations(game, mutations);
        waitFor("the spin", [&] { return game->numberOfFreespinsRemaining() == left - 1; }, 60);
        log.take();
        EXPECT_EQ(flyingDiamonds(game), 0);
        waitFor("the stop", [&] { return game->engine->isStopped(); }, 30);
        EXPECT_TRUE(shownWilds(game).empty());
    }

    waitUntilIdle();
    EXPECT_FALSE(FreeSpinGame::instance()) << "the free spins ended";
    expectCreditsAgree();
}

} // namespace
} // namespace casino
