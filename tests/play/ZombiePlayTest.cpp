/*
 * Plays a slot machine through its live scene and checks what a player would see: cells that
 * change names, markers, overlays and a bonus game of shots. The helpers in the fixture read the
 * running game, and the tests mostly move time forward by waiting for a condition instead of a
 * fixed delay. Results come from an outcome forced on the server or from mutations rewritten
 * before a free spin takes its outcome, so the later rewrites wait until the reels stand still and
 * the used markers are handed back. Reels and rows count from zero here, rows from the bottom,
 * while the cell positions sent to the game count from one.
 */
#include "bonus/ChallengeGame.h"
#include "bonus/outcomes/FreeSpinsOutcome.h"
#include "core/json/JSON.h"
#include "games/zom01/Zom01.h"
#include "games/zom01/Zom01FreeSpins.h"
#include "games/zom01/Zom01Pickem.h"
#include "games/zom01/ZombieHuntZombie.h"
#include "platform/engine/Time.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "slots/data/SlotOutcome.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/ReelHelpers.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/SlotBaseGame.h"
#include "tests/support/FreeSpinRewrites.h"
#include "tests/support/MachineVisitTest.h"

namespace casino {
namespace {

using Grid = List<List<std::string>>;

/// The zombie machine, played as a player would: wins that turn their symbols, and free spins whose wilds a zombie
/// head spreads while the reels spin.
class ZombiePlayTest : public MachineVisitTest {
public:
    /// The names of the visible cells, by reel and row from the bottom.
    static Grid shown(const Ref<ReelGame>& game)
    {
        // Row 0 is the bottom cell, so grid[1][2] is the third cell up on the second reel. The
        // literal grids in the tests use the same order, which lets them be compared whole.
        Grid grid;
        for (const Shared<SlotReel>& reel : game->engine->getReelArray()) {
            grid.emplace_back();
            for (const Shared<SlotSymbol>& symbol : reel->visibleSymbolsBottomUp())
                grid.back().push_back(symbol->name);
        }
        return grid;
    }

    // Needed between two mutations: a symbol that is still turning ignores the next one, so a
    // check made too early would see a half-finished grid. A symbol without an animator counts as
    // being at rest.
    void waitForStillSymbols(const Ref<ReelGame>& game)
    {
        waitFor("the symbols at rest", [&] {
            for (const Shared<SlotReel>& reel : game->engine->getReelArray()) {
                for (const Shared<SlotSymbol>& symbol : reel->visibleSymbols) {
                    if (symbol->animator() && symbol->animator()->isDoingSomething())
                        return false;
                }
            }
            return true;
        });
    }

    // Counts the markers that are switched on, not the length of the list. A marker that has done
    // its part is switched off but stays in usedWildMarkers until the stop, so the two numbers
    // differ during a flight. Empty references count as zero.
    static int activeMarkers(const Ref<Zom01FreeSpins>& game)
    {
        int active = 0;
        for (const Ref<SceneObject>& marker : game->usedWildMarkers)
            active += marker && marker->isActive();
        return active;
    }
};

TEST_F(ZombiePlayTest, AShownMajorWinTurnsItsRunOfReelsToTheOtherLookAndTheNextShowingTurnsThemBack)
{
    enter("zom01");
    const Ref<Zom01> game = SlotBaseGame::instance()->sceneObject()->component<Zom01>();
    ASSERT_TRUE(game);
    EXPECT_TRUE(game->hasPayboxMutation);

    // The real win display turns the symbols of a major's win each time it shows it.
    bool turned = false;
    bool back = false;
    List<std::pair<int, int>> turnedCells;
    // A forced win need not be a major's, so up to 20 spins are tried. After a stop the grid is
    // read on every frame, up to 240 of them, because the win display changes the symbols at its
    // own pace.
    for (int spin = 0; spin < 20 && !back; ++spin) {
        server.force("zom01", "win");
        tap("Go/Spin");
        waitFor("the stop", [&] { return game->engine->isStopped(); }, 30);
        for (int frame = 0; frame < 240 && !back; ++frame) {
            frames(1);
            const Grid grid = shown(game);
            if (!turned) {
                for (int reel = 0; reel < grid.count(); ++reel) {
                    for (int row = 0; row < grid[reel].count(); ++row) {
                        // The first frame with a "-A" name fixes the list of cells to follow. The
                        // later frames look at these cells alone.
                        if (grid[reel][row].ends_with("-A"))
                            turnedCells.push_back({reel, row});
                    }
                }
                turned = !turnedCells.empty();
                if (turned) {
                    // Twenty frames more let the turn be seen in the picture.
                    frames(20);
                    screenshotBothShapes("zom01_win_turned");
                }
            } else {
                // The recorded cells must have lost the suffix in one and the same frame; a single
                // cell that still carries it sets back to false again.
                back = true;
                for (const auto& [reel, row] : turnedCells)
                    back = back && !grid[reel][row].ends_with("-A");
            }
        }
        if (!turned)
            waitUntilIdle();
    }
    EXPECT_TRUE(turned && back) << "a major's win turned its symbols, and the next showing turned them back";
    waitUntilIdle();

    struct Case {
        const char* what;
        Grid before;
        Grid after;
    };
    // The run starts at the leftmost reel and goes right while a reel holds the symbol, in either
    // look, or a wild. In the first case reel 2 has just "WD", so the run goes on and M3 turns on
    // reels 1, 3 and 4, while the wild keeps its name. In the second, reel 2 has neither, so M3
    // turns on reel 1 and stays plain on reels 3 and 5.
    const Case cases[] = {
        {"a lone wild on reel 2 carries the run on",
            {{"M3", "F5", "M3"}, {"F6", "WD", "F7"}, {"F8", "M3", "F9"}, {"M3", "F5", "F6"}, {"F7", "F8", "F9"}},
            {{"M3-A", "F5", "M3-A"}, {"F6", "WD", "F7"}, {"F8", "M3-A", "F9"}, {"M3-A", "F5", "F6"},
                {"F7", "F8", "F9"}}},
        {"a reel without the symbol or a wild ends the run",
            {{"M3", "F5", "F6"}, {"F6", "F7", "F8"}, {"M3", "M3", "F9"}, {"WD", "F5", "F6"}, {"M3", "F8", "F9"}},
            {{"M3-A", "F5", "F6"}, {"F6", "F7", "F8"}, {"M3", "M3", "F9"}, {"WD", "F5", "F6"}, {"M3", "F8", "F9"}}},
        {"the other look turns back, and a plain one beside it turns",
            {{"M3-A", "F5", "M3"}, {"M3", "F7", "F8"}, {"F5", "F6", "F9"}, {"F5", "F5", "F6"}, {"F7", "F8", "F9"}},
            {{"M3", "F5", "M3-A"}, {"M3-A", "F7", "F8"}, {"F5", "F6", "F9"}, {"F5", "F5", "F6"}, {"F7", "F8", "F9"}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        ReelHelpers::writeNamesFromBottom(game, test.before, true);
        waitForStillSymbols(game);
        // The call flips each look in the run, so it is its own inverse: M3 becomes M3-A, and a
        // second call gives the starting grid again.
        game->mutateSymbolOnOutcomeDisplay("M3");
        waitForStillSymbols(game);
        EXPECT_EQ(shown(game), test.after);
        // A second showing of the same win turns the same cells back.
        game->mutateSymbolOnOutcomeDisplay("M3");
        waitForStillSymbols(game);
        EXPECT_EQ(shown(game), test.before);
    }

    // A minor's win, and a symbol still turning, change nothing.
    const Grid minors{
        {"F5", "F5", "F5"}, {"F5", "F6", "F7"}, {"F5", "F8", "F9"}, {"F6", "F6", "F6"}, {"F7", "F7", "F7"}};
    ReelHelpers::writeNamesFromBottom(game, minors, true);
    waitForStillSymbols(game);
    // F5 stands on the first three reels, so the run itself would be long enough; the grid stays
    // as it was because the symbol is a minor.
    game->mutateSymbolOnOutcomeDisplay("F5");
    waitForStillSymbols(game);
    EXPECT_EQ(shown(game), minors);
    const Grid majors{
        {"M1", "F5", "F5"}, {"M1", "F6", "F7"}, {"F5", "F8", "F9"}, {"F6", "F6", "F6"}, {"F7", "F7", "F7"}};
    ReelHelpers::writeNamesFromBottom(game, majors, true);
    waitForStillSymbols(game);
    // The two calls follow each other without a wait. Had the second one taken effect, M1 would
    // have gone to M1-A and back to M1, so finding M1-A shows that it was ignored.
    game->doMutations("M1");
    game->doMutations("M1");
    waitForStillSymbols(game);
    EXPECT_EQ(shown(game)[0][0], "M1-A") << "a symbol still turning is left as it is";
    EXPECT_EQ(shown(game)[1][0], "M1-A");

    expectCreditsAgree();
}

TEST_F(ZombiePlayTest, TheHeadSplatsOnTheFirstCellFliesToTheOthersAndTheCellsTurnWildAtTheStop)
{
    const Ref<Zom01FreeSpins> game = spinIntoFreeSpins<Zom01FreeSpins>("zom01", "zom01_head_splats");
    ASSERT_TRUE(game);
    // This copy of the reference is kept so that the end of the intro can be seen: it reads as
    // empty once the object is destroyed.
    const Ref<SceneObject> intro = game->freeSpinIntroAnim;
    ASSERT_TRUE(intro && game->introShotFX && game->freeSpinMeshRenderer);
    waitFor("the shot", [&] { return game->introShotFX && game->introShotFX->isActive(); }, 30);
    EXPECT_FALSE(game->zombieGlowIntroFX) << "the glow goes when the shotgun fires";
    frames(3);
    screenshotBothShapes("zom01_intro_shot");
    waitFor("the intro's end", [&] { return !intro; }, 30);
    waitFor("their start", [&] { return game->didInit; });
    EXPECT_FALSE(game->mutationManager->isLingering);

    // One cell: the splat, a second, a quarter, the overlay, a quarter, and only then the reels stop.
    rewriteNextMutations(
        game, R"([{"type":"matrix_cell_replacement","cell_positions":{"2":[3]},"replace_symbol":"WW"}])");
    // The count falls when the game takes the next outcome. Waiting for that drop as well as for
    // an active marker ties the splat to the rewritten spin.
    const int before = game->outcomes()->entryCount();
    waitFor("the splat", [&] { return game->outcomes()->entryCount() < before && activeMarkers(game) == 1; }, 60);
    // Base for the timings below: the marker goes and the overlay comes at 1 + 0.25 = 1.25
    // seconds, and the reels are told to stop at 1.25 + 0.25 = 1.5.
    const double splat = Time::gameTime();
    const Ref<SceneObject> marker = game->usedWildMarkers.front();
    const Ref<SceneObject> root = game->getReelRootsAt(1, -1, -1);
    // Position "2":[3] is reel index 1 and row index 2, so the cell lies two symbol spacings above
    // the root of that reel.
    const Vec3 cell = root->transform()->toWorld({0, 2 * game->getSymbolVerticalSpacingAt(1, 0), 0});
    EXPECT_LT((marker->transform()->position() - cell).length(), 1e-3f);
    screenshotBothShapes("zom01_free_splat");
    waitFor("the marker gone", [&] { return activeMarkers(game) == 0; }, 5);
    EXPECT_NEAR(Time::gameTime() - splat, 1.25, 0.05);
    waitFor("the overlay", [&] { return !game->mutationWildSymbols.empty(); }, 5);
    EXPECT_NEAR(Time::gameTime() - splat, 1.25, 0.05);
    // Has to be fetched while the reels spin, since the list is emptied at the stop.
    const Ref<SymbolAnimator> overlay = game->mutationWildSymbols.symbols.front();
    // The name carries the reel and cell counted from one, as in the mutation: 2_3 for indices 1
    // and 2.
    EXPECT_EQ(overlay->sceneObject()->name(), "Symbol WD test_2_3");
    EXPECT_EQ(overlay->transform()->parent(), root->transform());
    if (overlay->material)
        EXPECT_EQ(overlay->material->shader(), SymbolAnimator::defaultShader(Zom01FreeSpins::OVERLAY_SHADER));
    EXPECT_EQ(game->engine->state, SlotEngine::EState::Spinning) << "the reels spin on under the overlay";
    waitFor("the reels stopping", [&] { return game->engine->state != SlotEngine::EState::Spinning; }, 5);
    // Each wait ends on a frame, and the engine takes the stop a frame after the outcome: a few frames' slack.
    EXPECT_NEAR(Time::gameTime() - splat, 1.5, 0.1);
    waitFor("the stop", [&] { return game->engine->isStopped(); }, 30);
    EXPECT_TRUE(game->mutationWildSymbols.empty()) << "the overlays go back to the pool at the stop";
    waitFor("the cell turned wild", [&] { return ReelHelpers::symbolFromBottom(game, 1, 2)->name == "WW"; }, 3);
    // The marker has moved from the used list to the free one, ready for the next spin.
    EXPECT_EQ(game->freeWildMarkers.count(), 1);
    seconds(0.5);
    screenshotBothShapes("zom01_free_wilds");

    // Three cells: the head flies twice from the first, and the one marker of the last spin is used again.
    waitFor(
        "the next spin may be rewritten", [&] { return game->engine->isStopped() && game->usedWildMarkers.empty(); },
        60);
    rewriteNextMutations(
        game, R"([{"type":"matrix_cell_replacement","cell_positions":{"1":[1],"4":[2,3]},"replace_symbol":"WW"}])");
    // The rewrite names reel 1 cell 1 and reel 4 cells 2 and 3, which are (0,0), (3,1) and (3,2)
    // by index. The head splats on the first of them.
    const int waiting = game->outcomes()->entryCount();
    waitFor(
        "the first splat", [&] { return game->outcomes()->entryCount() < waiting && activeMarkers(game) == 1; }, 60);
    EXPECT_TRUE(game->freeWildMarkers.empty()) << "the free marker was taken";
    const Ref<SceneObject> first = game->usedWildMarkers.front();
    EXPECT_EQ(first, marker);
    // Two used markers with one active is the moment when the first has been switched off and the
    // second has just set out.
    waitFor("the second marker", [&] { return game->usedWildMarkers.count() == 2 && activeMarkers(game) == 1; }, 5);
    const Ref<SceneObject> flying = game->usedWildMarkers[1];
    // The origin of the first reel's root is its bottom cell. The tolerance is wider than for the
    // splat because the marker may have moved by the frame on which the wait ends.
    const Vec3 from = game->getReelRootsAt(0, -1, -1)->transform()->toWorld({});
    EXPECT_LT((flying->transform()->position() - from).length(), 0.1f) << "it leaves from the first cell";
    frames(5);
    screenshotBothShapes("zom01_free_flight");
    waitFor("the stop", [&] { return game->engine->isStopped(); }, 60);
    // One marker was reused and two were made, one for each cell, and the stop returns the three
    // together.
    EXPECT_EQ(game->freeWildMarkers.count(), 3);
    waitFor(
        "the three cells turned wild",
        [&] {
            for (const auto& [reel, row] : List<std::pair<int, int>>{{0, 0}, {3, 1}, {3, 2}}) {
                if (ReelHelpers::symbolFromBottom(game, reel, row)->name != "WW")
                    return false;
            }
            return true;
        },
        3);

    // A spin with no cells goes straight to the engine.
    waitFor(
        "the next spin may be rewritten", [&] { return game->engine->isStopped() && game->usedWildMarkers.empty(); },
        60);
    // The free spins may be used up by now, in which case there is no outcome left to rewrite and
    // the check is passed over.
    if (game->outcomes()->entryCount() > 0) {
        const int left = game->numberOfFreespinsRemaining();
        rewriteNextMutations(game, "");
        waitFor("the spin", [&] { return game->numberOfFreespinsRemaining() == left - 1; }, 60);
        // One second is less than the 1.5 that a splat takes before the stop, so this wait would
        // run out if the spin had gone through the marker sequence.
        waitFor("the reels stopping", [&] { return game->engine->state != SlotEngine::EState::Spinning; }, 1);
        EXPECT_EQ(activeMarkers(game), 0);
    }

    waitUntilIdle();
    EXPECT_FALSE(FreeSpinGame::instance()) << "the free spins ended";
    expectCreditsAgree();
}

TEST_F(ZombiePlayTest, TheHuntShootsZombiesUntilAnEmptyGraveAndPaysWhatTheServerBooks)
{
    enter("zom01");
    server.force("zom01", "zom01_challenge");
    tap("Go/Spin");
    // Looks the game up afresh on each call, because the hunt can end and disappear between two
    // frames. A stored reference would not show which state the loop is in.
    const auto hunt = [] { return ChallengeGame::instance().as<Zom01Pickem>(); };
    waitFor("the hunt", [&] { return hunt() && hunt()->inputEnabled && !hunt()->zombiesLeft().empty(); });
    screenshotBothShapes("zom01_hunt_board");
    int shots = 0;
    // Waits for one of three things: the hunt is gone, it takes input again, or it has ended. Just
    // the second leads to another shot; the others leave the loop.
    while (hunt() && runUntil([&] { return !hunt() || hunt()->inputEnabled || hunt()->hasGameEnded; }, 30)) {
        if (!hunt() || !hunt()->inputEnabled)
            break;
        const List<Ref<ZombieHuntZombie>> left = hunt()->zombiesLeft();
        // While input is open there has to be a zombie left to aim at, otherwise front() below
        // would have nothing to return.
        ASSERT_FALSE(left.empty());
        tap(left.front()->visuals->find("Hit"));
        // Gives the tap time to act before inputEnabled is read again.
        seconds(0.5);
        if (++shots == 1)
            screenshotBothShapes("zom01_hunt_shot");
    }
    EXPECT_GE(shots, 1);
    screenshotBothShapes("zom01_hunt_end");
    waitUntilIdle();
    expectCreditsAgree();
}

} // namespace
} // namespace casino
