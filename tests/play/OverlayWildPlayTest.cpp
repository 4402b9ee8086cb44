#include "games/gen05/Gen05FreeSpins.h"
#include "platform/engine/Time.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/ReelHelpers.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/FreeSpinGame.h"
#include "tests/support/MachineVisitTest.h"

#include <map>
#include <sstream>

namespace casino {
namespace {

/// Free spins whose cells turn wild under overlays while the reels stop, played as a player would.
class OverlayWildPlayTest : public MachineVisitTest {
public:
    template <class Game>
    Ref<Game> enterFreeSpins(const std::string& key, const std::string& feature)
    {
        enter(key);
        server.force(key, feature);
        tap("Go/Spin");
        waitFor("the free spins", [] { return static_cast<bool>(FreeSpinGame::instance()); }, 120);
        const Ref<Game> game = FreeSpinGame::instance()->sceneObject()->template component<Game>();
        EXPECT_TRUE(game);
        return game;
    }

    /// When each overlay of the spin appeared, by its name, from `start` on; until the reels have stopped.
    std::map<std::string, double> overlaysOfASpin(const Ref<OverlayWildFreeSpins>& game, const double& start)
    {
        std::map<std::string, double> seen;
        waitFor(
            "the spin's stop",
            [&] {
                if (!game->engine)
                    return true;
                for (const Shared<SlotSymbol>& overlay : game->wildSlotSymbols) {
                    if (overlay->sceneObject())
                        seen.try_emplace(overlay->sceneObject()->name(), platform::Time::gameTime() - start);
                }
                return game->wildSlotSymbols.empty() && game->engine->isStopped() && game->wildsPending == 0
                    && !seen.empty();
            },
            120);
        return seen;
    }
};

/// The first spin of the run that brings cells: the reels are still spinning, and the staging has just begun.
Shared<StandardMutation> waitForCells(MachineVisitTest& test, const Ref<OverlayWildFreeSpins>& game)
{
    Shared<StandardMutation> cells;
    test.waitFor(
        "a spin with cells",
        [&] {
            return game->engine && !game->engine->isStopped() && (cells = game->firstCellMutation())
                && game->wildsPending > 0;
        },
        300);
    return cells;
}

/// When each cell's overlay shows, from the start of the staging, for cells in the server's order.
struct Staging {
    const char* name;
    /// Sets the members of the staging on the scene's game.
    void (*choose)(Gen05FreeSpins& game, const Ref<SceneObject>& effect);
    /// Seconds to the overlays of the cell with this place in the order, on reel `key`, whose reel comes after one
    /// whose cells landed at `last` (a negative time before the first reel).
    double (*landsAt)(int place, int key, double last);
};

const Staging stagings[] = {
    {"jet_ski", [](Gen05FreeSpins&, const Ref<SceneObject>&) {},
        // The vehicle reaches reel 2 at 0.7 s and each reel after it 0.2 s later; a reel's cells follow the last reel's
        // by a step at least.
        [](int, int key, double last) { return std::max(0.7 + 0.2 * (key - 2), last < 0 ? 0.7 : last + 0.2); }},
    {"snowmobile",
        [](Gen05FreeSpins& game, const Ref<SceneObject>&) {
            std::swap(game.bottomAnimationTemplateV2, game.bottomAnimationTemplateV3);
        },
        [](int, int key, double last) { return std::max(0.7 + 0.2 * (key - 2), last < 0 ? 0.7 : last + 0.2); }},
    // A chip falls for a second, the first after a second, each 0.5 s after the one before.
    {"chips",
        [](Gen05FreeSpins& game, const Ref<SceneObject>& effect) {
            game.singleChipTemplate = effect;
            game.bottomAnimationTemplateV2 = game.bottomAnimationTemplateV3 = nullptr;
        },
        [](int place, int, double) { return 2.0 + 0.5 * place; }},
    // The plain wild shows 0.5 s after its turn, the first turn after a second.
    {"plain",
        [](Gen05FreeSpins& game, const Ref<SceneObject>&) {
            game.singleChipTemplate = game.bottomAnimationTemplateV2 = game.bottomAnimationTemplateV3 = nullptr;
        },
        [](int place, int, double) { return 1.5 + 0.5 * place; }},
};

TEST_F(OverlayWildPlayTest, EachStagingLaysItsOverlaysOnTimeAndTheCellsTurnWildAtTheStop)
{
    const Ref<Gen05FreeSpins> game = enterFreeSpins<Gen05FreeSpins>("gen05", "gen05_free_splashes");
    ASSERT_TRUE(game && game->bottomAnimationTemplateV3 && game->secondaryAnimation);
    const Ref<SceneObject> vehicle = game->bottomAnimationTemplateV3;

    // The record's staging, as the player sees it.
    waitForCells(*this, game);
    waitFor("the splashes", [&] { return game->wildSlotSymbols.count() > 0; });
    seconds(0.05);
    screenshotBothShapes("gen05_jet_ski");
    waitFor("the stop",
        [&] { return game->engine->isStopped() && game->wildsPending == 0 && game->wildSlotSymbols.empty(); });
    seconds(0.5);
    screenshotBothShapes("gen05_free_wilds");

    for (const Staging& staging : stagings) {
        SCOPED_TRACE(staging.name);
        staging.choose(*game, game->secondaryAnimation);
        const Shared<StandardMutation> cells = waitForCells(*this, game);
        ASSERT_TRUE(cells);
        EXPECT_FALSE(game->mutationManager->isLingering);
        const double start = platform::Time::gameTime();
        const std::map<std::string, double> seen = overlaysOfASpin(game, start);

        // Each wait ends on a frame, so a few frames' slack.
        int place = 0;
        double last = -1;
        for (const auto& [key, rows] : cells->singleSymbolLocations) {
            double reelLands = 0;
            for (const int row : rows) {
                const std::string name = "fs_" + std::to_string(key) + "_" + std::to_string(row);
                reelLands = staging.landsAt(place++, key, last);
                ASSERT_TRUE(seen.contains(name)) << name;
                EXPECT_NEAR(seen.at(name), reelLands, 0.1) << name;
            }
            last = reelLands;
        }
        EXPECT_EQ(seen.size(), cells->totalNumberOfMutations);
        EXPECT_EQ(game->wildsCompleted, 0) << "the count starts again for the next spin";
        EXPECT_FALSE(vehicle->isActive());

        // The overlays are gone at the stop, and the cells under them turn wild as the player watches.
        waitFor(
            "the cells turned wild",
            [&] {
                for (const auto& [key, rows] : cells->singleSymbolLocations) {
                    for (const int row : rows) {
                        if (ReelHelpers::symbolFromBottom(game, key - 1, row - 1)->serverName() != "W2")
                            return false;
                    }
                }
                return true;
            },
            3);
        game->singleChipTemplate = nullptr;
        game->bottomAnimationTemplateV2 = nullptr;
        game->bottomAnimationTemplateV3 = vehicle;
    }
    waitUntilIdle();
    expectCreditsAgree();
}

} // namespace
} // namespace casino
