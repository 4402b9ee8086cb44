/*
 * Plays the ted01 machine with forced features and checks its wilds twice, as overlays laid while
 * the reels spin and as symbols once they have stopped. The base game tests take the expected
 * cells from the spin's mutation, wait on the overlays in mutationWildSymbols, and let the shared
 * helper compare the stopped reels. The free spin tests follow a trail to its light, then two
 * lights into M1 symbols built as wilds. Mutations count reels and rows from 1, while the engine's
 * arrays count from 0, which is where the subtractions come from.
 */
#include "games/ted01/Ted01.h"
#include "games/ted01/Ted01FreeSpins.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/engine/symbols/SymbolInfo.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/SlotBaseGame.h"
#include "tests/support/MachineVisitTest.h"

#include <cmath>

namespace casino {
namespace {

/// The teddy machine: bottles and a car lay wilds over its spinning reels, and its free spins light a meter of wilds.
class CarAndBottleWildsPlayTest : public MachineVisitTest {
public:
    // Gives null while there is no base game. The component is looked up on each call, so nothing
    // is held over from an earlier visit.
    Ref<Ted01> ted()
    {
        const Ref<SlotBaseGame> game = SlotBaseGame::instance();
        return game ? game->sceneObject()->component<Ted01>() : nullptr;
    }

    /// Spins with the feature forced and waits until its routine has laid its first overlay.
    Ref<Ted01> spinInto(const std::string& feature)
    {
        const Ref<Ted01> game = ted();
        EXPECT_TRUE(game);
        server.force("ted01", feature);
        tap("Go/Spin");
        // The first entry in the list is the sign that the feature has begun. A second call in the
        // same test needs the list empty again, or this wait would end at once; expectCellsTurned
        // checks that in between.
        waitFor("the feature's first wild", [&] { return !game->mutationWildSymbols.empty(); });
        return game;
    }

    /// The cells that the spin's mutation names, as reel and row from 1, the row from the bottom.
    static List<std::pair<int, int>> namedCells(const Ref<Ted01>& game)
    {
        List<std::pair<int, int>> cells;
        const List<Shared<StandardMutation>> mutations = game->mutationManager->standardMutations();
        // A spin without a standard mutation yields no cells, which also keeps front() from being
        // called on an empty list.
        if (mutations.empty())
            return cells;
        for (const auto& [reel, rows] : mutations.front()->singleSymbolLocations) {
            for (const int row : rows)
                cells.push_back({reel, row});
        }
        return cells;
    }

    // Takes the mutation's numbering: reel 3, row 2 reads reel index 2 and index 1 of its symbols
    // from the bottom.
    static std::string shownAt(const Ref<ReelGame>& game, int reel, int row)
    {
        return game->engine->getReelArray()[reel - 1]->visibleSymbolsBottomUp()[row - 1]->name;
    }

    /// After the stop every named cell shows `wild` and no overlay is left out of the pool.
    void expectCellsTurned(const Ref<Ted01>& game, const List<std::pair<int, int>>& cells, const std::string& wild)
    {
        // The cells arrive as an argument, so callers have read them from the mutation before this
        // wait lets the spin finish.
        waitUntilIdle();
        EXPECT_TRUE(game->mutationWildSymbols.empty());
        for (const auto& [reel, row] : cells)
            EXPECT_EQ(shownAt(game, reel, row), wild) << "reel " << reel << ", row " << row;
        EXPECT_FALSE(game->currentCar);
        expectCreditsAgree();
    }
};

TEST_F(CarAndBottleWildsPlayTest, BottlesSplatIntoW2WildsOverTheSpinningReelsAndTheCellsTurnAtTheStop)
{
    enter("ted01");
    for (const bool onlyFirst : {false, true}) {
        SCOPED_TRACE(onlyFirst ? "only the first bottle" : "a bottle for each cell");
        // The switch is set before the tap because the feature's routine acts on it during the
        // spin.
        ted()->shouldThrowOnlyFirstBottle = onlyFirst;
        const Ref<SceneObject> bottle = ted()->bottleEffect;
        // Each bottle thrown is a copy of the template, under the root of the reel that it flies to.
        List<Ref<SceneObject>> thrown;
        // Collects bottles across calls and skips those already noted, so a bottle that has since
        // left its reel root still counts. The name is matched by its beginning, which allows a
        // copy's name to go on after the template's.
        const auto noteBottles = [&] {
            for (int reel = 0; reel < ted()->getReelRootsLength(); ++reel) {
                for (const Ref<Transform>& child : ted()->getReelRootsAt(reel)->transform()->children()) {
                    if (child->sceneObject()->name().starts_with(bottle->name())
                        && !thrown.contains(child->sceneObject()))
                        thrown.push_back(child->sceneObject());
                }
            }
        };
        server.force("ted01", "ted01_bottles");
        tap("Go/Spin");
        const Ref<Ted01> game = ted();
        waitFor("the bear", [&] { return game->poseTed->isActive(); });
        // The bear must appear while the reels still turn, as the wilds are laid over spinning
        // reels.
        EXPECT_FALSE(game->engine->isStopped());
        const List<std::pair<int, int>> cells = namedCells(game);
        // With a single cell both passes would expect one bottle and could not be told apart.
        ASSERT_GE(cells.count(), 2);
        // The bottles are noted inside the condition, so they are sampled at each check and not
        // just once at the end, when some may be gone.
        waitFor("every cell's wild", [&] {
            noteBottles();
            return game->mutationWildSymbols.count() == cells.count();
        });
        if (!onlyFirst)
            screenshotBothShapes("ted01_bottles");
        // For four cells this means four bottles in the first pass and one in the second, while
        // the wait above has already required all four overlays in both.
        EXPECT_EQ(thrown.count(), onlyFirst ? 1 : cells.count());
        for (const Ref<SymbolAnimator>& overlay : game->mutationWildSymbols)
            EXPECT_TRUE(overlay->sceneObject()->name().find("test_") != std::string::npos);
        expectCellsTurned(game, cells, Ted01::RANDOM_WILD);
        EXPECT_FALSE(game->poseTed->isActive());
    }
}

TEST_F(CarAndBottleWildsPlayTest, TheCarLandsOnTheBlockByItsTablesAndABlockOutsideThemStillStops)
{
    enter("ted01");
    Ref<Ted01> game = spinInto("ted01_fender_bender");
    const Shared<StandardMutation> block = game->mutationManager->standardMutations().front();
    const int firstReel = block->topLeftColumnIndex;
    const int topRow = block->topLeftRowIndex;
    // These bounds keep the table lookups below in range. The x table is read at reel - 1, so 0 to
    // 3, and the y table at top row - 2, so 0 to 2.
    EXPECT_GE(firstReel, 1);
    EXPECT_LE(firstReel, 4);
    EXPECT_GE(topRow, 2);
    EXPECT_LE(topRow, 4);
    ASSERT_TRUE(game->currentCar);
    // The car hangs under the root of the block's first reel, so the table offsets are local to
    // that reel. A block at reel 3 with top row 4 uses carXoffset[2] and carYoffset[2].
    EXPECT_EQ(game->currentCar->transform()->parent()->sceneObject(), game->getReelRootsAt(firstReel - 1));
    const Vec3 at = game->currentCar->transform()->localPosition();
    EXPECT_FLOAT_EQ(at.x, game->carXoffset[firstReel - 1]);
    EXPECT_FLOAT_EQ(at.y, game->carYoffset[topRow - 2]);
    EXPECT_EQ(namedCells(game).count(), 4);
    screenshotBothShapes("ted01_fender_bender");
    expectCellsTurned(game, namedCells(game), Ted01::BLOCK_WILD);

    // Tables that cover no block: no car, and the wilds still land and the reels stop.
    game->carXoffset = {};
    // The error is announced before the spin that logs it.
    expectError("no car place for a block");
    // spinInto returns only after an overlay has been laid, so getting past this line already
    // shows that the wilds don't depend on the car.
    game = spinInto("ted01_fender_bender");
    EXPECT_FALSE(game->currentCar);
    EXPECT_NE(log.take().find("no car place for a block"), std::string::npos);
    expectCellsTurned(game, namedCells(game), Ted01::BLOCK_WILD);
}

TEST_F(CarAndBottleWildsPlayTest, TheCarTablesPlaceABlockAtTheFirstReelAndTopRowFourAtTheirFirstAndLastEntries)
{
    enter("ted01");
    // A component of its own still has the tables it was built with, whatever was done to the
    // machine's. Its holder is switched off before the component is added.
    const Ref<SceneObject> holder = SceneObject::create("Another Ted", ted()->transform());
    holder->setActive(false);
    const Ref<Ted01> fresh = holder->addComponent<Ted01>();
    const std::optional<Vec2> place = fresh->carPlace(1, 4);
    ASSERT_TRUE(place);
    EXPECT_FLOAT_EQ(place->x, -1.09f);
    EXPECT_FLOAT_EQ(place->y, 4.8f);
    // Reel 4 is the last entry of the x table and row 2 the first of the y table; only x is
    // compared here.
    EXPECT_FLOAT_EQ(fresh->carPlace(4, 2)->x, 1.14f);
    // Each pair breaks one limit by one step and keeps the other value valid: reels 0 and 5, then
    // rows 1 and 5.
    for (const auto& [reel, row] : List<std::pair<int, int>>{{0, 3}, {5, 3}, {2, 1}, {2, 5}})
        EXPECT_FALSE(fresh->carPlace(reel, row)) << "reel " << reel << ", row " << row;
    // The holder was made under the live machine, so it has to be removed again.
    destroy(holder);
}

// A taxi's trail crosses from its reel to the next light at the trail's speed, in the meter's plane: a flight that
// also travels out of the screen spends its speed on that and crawls over the reels for seconds.
TEST_F(CarAndBottleWildsPlayTest, ATaxiFliesToItsLightAtTheTrailsSpeed)
{
    const Ref<Ted01FreeSpins> game = spinIntoFreeSpins<Ted01FreeSpins>("ted01", "ted01_wild_lights", "Root1/Pick Me");
    ASSERT_TRUE(game);
    const Ref<SceneObject> trail = game->trailEffect;
    // The running tween marks the start of a flight, so the position read next is where the trail
    // sets out.
    waitFor("a taxi's trail", [&] { return trail->isActive() && Tween::count(trail) > 0; }, 600);
    const Vec3 from = trail->transform()->localPosition();
    const Vec3 to = game->wildLights[game->lightIndex]->transform()->localPosition();
    // Depth is left out on purpose. For 6 units across at speed 12 the limit is 0.5 + 0.2 = 0.7 s;
    // a flight that also went 8 units deep would cover 10 units, take about 0.83 s and fail.
    const float across = std::hypot(to.x - from.x, to.y - from.y);
    int flightFrames = 0;
    // The cap of 1200 frames ends the count even if the tween never does.
    for (; Tween::count(trail) > 0 && flightFrames < 1200; ++flightFrames)
        frames(1);
    const double took = flightFrames * frameSeconds;
    EXPECT_LT(took, across / game->tweenSpeed + 0.2) << "the trail took " << took << " s over " << across << " units";
}

TEST_F(CarAndBottleWildsPlayTest, TwoMeterLightsMakeM1WildOnTheSecondReelOnwardForTheRestOfTheFreeSpins)
{
    const Ref<Ted01FreeSpins> game = spinIntoFreeSpins<Ted01FreeSpins>("ted01", "ted01_wild_lights", "Root1/Pick Me");
    ASSERT_TRUE(game);
    waitFor("two lights", [&] { return game->lightIndex >= 2; }, 600);
    seconds(0.6);
    // Despite its name, the collection is keyed by symbol name.
    EXPECT_TRUE(game->permanentWildReels.contains("M1"));
    EXPECT_TRUE(game->topWildOverlays[0]->isActive());
    EXPECT_TRUE(game->wildLights[0]->isActive());
    EXPECT_TRUE(game->wildLights[1]->isActive());
    // The highlight stands over the lit pair, wide enough to frame both lights.
    ASSERT_TRUE(game->boxPresenterEffect->isActive());
    EXPECT_FLOAT_EQ(game->boxPresenterEffect->transform()->position().x, game->boxPresenterXValues[0]);
    const Ref<SceneObject> glow = find("Meter/Box/Glow");
    ASSERT_TRUE(glow);
    const Ref<Transform> drawn = glow->transform();
    // The points half a unit either side of the glow's centre are taken to the world and then to
    // where they are drawn, so the difference includes the scale of the glow and its parents.
    const float glowWidth =
        drawnAt(glow, drawn->toWorld({0.5f, 0, 0})).x - drawnAt(glow, drawn->toWorld({-0.5f, 0, 0})).x;
    // This is the distance between the lights' centres. With centres 100 px apart the glow must be
    // wider than 150 px, leaving room for the outer halves of both lights.
    const float pairWidth = drawnAt(game->wildLights[1]).x - drawnAt(game->wildLights[0]).x;
    EXPECT_GT(glowWidth, 1.5f * pairWidth);
    screenshotBothShapes("ted01_wild_lights");
    // Columns count from 1. The second and fifth reels get the wild, the first stays plain, and so
    // does -1, which stands for no reel.
    for (const auto& [column, built] :
        List<std::pair<int, std::string>>{{2, "M1_WILD"}, {5, "M1_WILD"}, {1, "M1"}, {-1, "M1"}}) {
        const Ref<SymbolAnimator> instance = game->getSymbolInstance("M1", column);
        ASSERT_TRUE(instance);
        EXPECT_EQ(instance->info->name, built) << "for reel " << column;
        // Each instance asked for here is handed back, so the test keeps none of the game's
        // symbols.
        game->releaseSymbolInstance(instance);
    }
    // M2 has not been lit by two lights, so it stays plain even on a reel where M1 is wild.
    const Ref<SymbolAnimator> notYet = game->getSymbolInstance("M2", 3);
    EXPECT_EQ(notYet->info->name, "M2");
    game->releaseSymbolInstance(notYet);

    // The next spin builds every M1 past the first reel wild.
    const int lit = game->lightIndex;
    // Three waits are needed to reach a full spin made after the lights. The first ends on a stop
    // with the lights taken in, the second sees the reels leave it, and the third sees them stop
    // again. Without the second, the third would be met at once by the old stop.
    waitFor("the next spin's stop", [&] { return game->lastLightIndex >= lit && game->engine->isStopped(); }, 600);
    waitFor("a spin past it", [&] { return !game->engine->isStopped(); }, 600);
    waitFor("its stop", [&] { return game->engine->isStopped(); }, 600);
    const SlotEngine::Reels reels = game->engine->getReelArray();
    for (int reel = 0; reel < reels.count(); ++reel) {
        for (const Shared<SlotSymbol>& symbol : reels[reel]->visibleSymbols) {
            // The symbol keeps the name M1; only the animator built for it tells whether it is
            // wild. Reel 0 here is column 1 above, the one that stays plain.
            if (symbol->name == "M1")
                EXPECT_EQ(symbol->getAnimator()->info->name, reel == 0 ? "M1" : "M1_WILD") << "reel " << reel;
        }
    }
    waitUntilIdle();
    // The free spin game has to be gone by now, so the credits are compared after the whole run
    // has ended.
    EXPECT_FALSE(FreeSpinGame::instance());
    expectCreditsAgree();
}

} // namespace
} // namespace casino
