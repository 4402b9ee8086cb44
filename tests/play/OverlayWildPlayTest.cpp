#include "games/gen05/Gen05FreeSpins.h"
#include "games/wow05/wow05FreeSpins.h"
#include "media/audio/Audio.h"
#include "platform/engine/Time.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/sound/Sounds.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/ReelHelpers.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/games/FreeSpinGame.h"
#include "tests/support/MachineVisitTest.h"

#include <map>
#include <sstream>

namespace casino {
namespace {

/// Free spins whose cells turn wild under overlays while the reels stop, played as a player would.
class OverlayWildPlayTest : public MachineVisitTest {
public:
    /// The overlays are gone at the stop, and the cells under them turn wild as the player watches.
    void waitForCellsTurnedWild(const Ref<OverlayWildFreeSpins>& game, const Shared<StandardMutation>& cells)
    {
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
        // A cell that pays as wild says so.
        for (const auto& [key, rows] : cells->singleSymbolLocations) {
            for (const int row : rows) {
                const Ref<SymbolAnimator> animator = ReelHelpers::symbolFromBottom(game, key - 1, row - 1)->animator();
                ASSERT_TRUE(animator);
                EXPECT_TRUE(animator->sceneObject()->findDescendant("Word")) << "reel " << key << ", row " << row;
            }
        }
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

using LandsAt = double (*)(int place, int key, double last);

/// Each cell's overlay showed when `landsAt` says, in the server's order of the cells. Each wait ends on a frame, so a
/// few frames' slack.
void expectLandings(const std::map<std::string, double>& seen, const Shared<StandardMutation>& cells, LandsAt landsAt)
{
    int place = 0;
    double last = -1;
    for (const auto& [key, rows] : cells->singleSymbolLocations) {
        double reelLands = 0;
        for (const int row : rows) {
            const std::string name = "fs_" + std::to_string(key) + "_" + std::to_string(row);
            reelLands = landsAt(place++, key, last);
            ASSERT_TRUE(seen.contains(name)) << name;
            EXPECT_NEAR(seen.at(name), reelLands, 0.1) << name;
        }
        last = reelLands;
    }
    EXPECT_EQ(static_cast<int>(seen.size()), cells->totalNumberOfMutations);
}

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
    const Ref<Gen05FreeSpins> game =
        spinIntoFreeSpins<Gen05FreeSpins>("gen05", "gen05_free_splashes", "Choices/Choice1");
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

        expectLandings(seen, cells, staging.landsAt);
        EXPECT_EQ(game->wildsCompleted, 0) << "the count starts again for the next spin";
        EXPECT_FALSE(vehicle->isActive());

        waitForCellsTurnedWild(game, cells);
        game->singleChipTemplate = nullptr;
        game->bottomAnimationTemplateV2 = nullptr;
        game->bottomAnimationTemplateV3 = vehicle;
    }
    waitUntilIdle();
    expectCreditsAgree();
}

struct God {
    int choice;
    wow05FreeSpins::Variant variant;
    int spins;
    const char* name;
    /// Seconds from the start of the staging to the wild of the cell with this place in the order, on reel `key`,
    /// whose reel comes after one whose cells landed at `last` (negative before the first reel).
    double (*landsAt)(int place, int key, double last);
};

// Zeus strikes after 0.5 s and shakes for 0.5 s; each bolt stays 1.3 s, the next 0.5 s later. Poseidon's splashes
// leave with the trident's tip reel by reel from 0.7 s, and fly for 0.7 s. Medusa starts after a second, each glow
// stays 1.5 s, the next 0.5 s later.
const God gods[] = {
    {0, wow05FreeSpins::Variant::Zeus, 5, "zeus", [](int place, int, double) { return 2.3 + 0.5 * place; }},
    {1, wow05FreeSpins::Variant::Poseidon, 7, "poseidon",
        [](int, int key, double last) {
            return 0.7 + std::max(0.7 + 0.2 * (key - 2), last < 0 ? 0.7 : last - 0.7 + 0.2);
        }},
    {2, wow05FreeSpins::Variant::Medusa, 9, "medusa", [](int place, int, double) { return 2.5 + 0.5 * place; }},
};

class GodsPlayTest : public OverlayWildPlayTest, public testing::WithParamInterface<God> {};

TEST_P(GodsPlayTest, TheChosenGodTurnsTheCellsWildInTheirOrderWithItsOwnMusic)
{
    const God& god = GetParam();
    enter("wow05");
    server.force("wow05", "wow05_bonus_choice");
    tap("Go/Spin");
    const std::string choice = "Choices/Choice" + std::to_string(god.choice);
    waitFor("the choice", [&] { return isShown(choice) && canTap(find(choice)); }, 60);
    if (god.choice == 0)
        screenshotBothShapes("wow05_choice");
    tap(choice);
    waitFor("the free spins", [] { return static_cast<bool>(FreeSpinGame::instance()); }, 120);
    const Ref<wow05FreeSpins> game = FreeSpinGame::instance()->sceneObject()->component<wow05FreeSpins>();
    ASSERT_TRUE(game);
    EXPECT_EQ(game->variant(), god.variant);
    EXPECT_EQ(game->numberOfFreespinsRemaining(), god.spins);

    for (int spin = 0; spin < 3; ++spin) {
        SCOPED_TRACE(spin);
        Sounds::instance().clearPlayed();
        const Shared<StandardMutation> cells = waitForCells(*this, game);
        ASSERT_TRUE(cells);
        const double start = platform::Time::gameTime();
        std::map<std::string, double> seen;
        if (spin == 0) {
            waitFor("the first effect", [&] {
                return god.variant == wow05FreeSpins::Variant::Poseidon ? platform::Time::gameTime() - start > 0.9
                                                                        : platform::Time::gameTime() - start > 1.6;
            });
            screenshotBothShapes(std::string("wow05_") + god.name);
        } else {
            seen = overlaysOfASpin(game, start);
        }
        if (spin == 0)
            overlaysOfASpin(game, start);
        if (spin != 0)
            expectLandings(seen, cells, god.landsAt);
        EXPECT_EQ(game->wildsCompleted, 0);
        waitForCellsTurnedWild(game, cells);
        const List<std::string>& played = Sounds::instance().played();
        const auto count = [&](const char* key) {
            return std::count(played.begin(), played.end(), Audio::soundMap(key));
        };
        EXPECT_EQ(count(wow05FreeSpins::SNAKE_EYES_SOUND), god.variant == wow05FreeSpins::Variant::Medusa ? 1 : 0)
            << "once a spin, however many cells turn";
        if (spin == 0) {
            seconds(0.4);
            screenshotBothShapes(std::string("wow05_") + god.name + "_wilds");
        }
    }
    waitUntilIdle();
    expectCreditsAgree();
}

TEST_F(OverlayWildPlayTest, TheChosenGodsSummaryStandsForTheChoiceSoTheNextStartTellsOfNoMissedBonus)
{
    enter("wow05");
    server.force("wow05", "wow05_bonus_choice");
    tap("Go/Spin");
    waitFor("the choice", [&] { return isShown("Choices/Choice1") && canTap(find("Choices/Choice1")); }, 60);
    tap("Choices/Choice1");
    waitFor("the free spins", [] { return static_cast<bool>(FreeSpinGame::instance()); }, 120);
    waitUntilIdle();
    expectCreditsAgree();

    restart();
    seconds(5);
    EXPECT_FALSE(showsText("YOU WON A BONUS")) << "the chosen game's summary was seen";
}

INSTANTIATE_TEST_SUITE_P(Gods, GodsPlayTest, testing::ValuesIn(gods),
    [](const testing::TestParamInfo<God>& info) { return std::string(info.param.name); });

} // namespace
} // namespace casino
