/*
 * Checks cascade reels that jump to their stops, a mega layer whose block spans several columns,
 * and a 3D symbol that squashes on landing. The tests share the fixture's game and engine: strips
 * are registered first, a machine is built on their keys, and spinTo hands over an outcome and
 * waits for the stop. A stop names the bottom cell of a three-row window. Reels can report their
 * stop while symbols still animate, so checks on settled symbols also wait for animationCount to
 * reach zero.
 */
#include "platform/routines/RoutineRunner.h"
#include "slots/engine/LayeredSlotEngine.h"
#include "slots/engine/layers/MegaReelLayer.h"
#include "slots/engine/reels/DeprecatedTumbleReel.h"
#include "slots/engine/symbols/SymbolAnimator3d.h"
#include "tests/slots/engine/ReelEngineTest.h"

namespace casino {
namespace {

using Names = ReelEngineTest::Names;

using ReelVariantsTest = ReelEngineTest;

TEST_F(ReelVariantsTest, OldCascadeReelsJumpToTheirStopsAndWaitAboveForTheDrop)
{
    // Set before the machine is built, because the assertion right after the build expects
    // DeprecatedTumbleReel.
    game->isTumbleGame = true;
    const Names strips{addStrip({"M1", "BN", "F5", "F6", "M2"}), addStrip({"WD", "F5", "F6", "M1", "M2"})};
    buildPlainMachine(strips);
    ASSERT_TRUE(game->engine->getSlotReelAt(0).as<DeprecatedTumbleReel>());

    // Stop 1 puts strip positions -1, 0 and 1 in the window. Positions before the start wrap to
    // the end, so the first reel reads M2, M1, BN.
    for (const int stop : {1, 4, 2}) {
        spinTo({{"reel_stops", List<int>{stop, stop}}});
        ASSERT_TRUE(runUntil([&] { return game->engine->animationCount == 0; }));
        for (int reel = 0; reel < 2; ++reel) {
            const auto strip = ReelStrip::find(strips[reel]);
            EXPECT_EQ(
                shown(reel), (Names{strip->symbolAt(stop - 2), strip->symbolAt(stop - 1), strip->symbolAt(stop)}));
        }
    }
    // Only the first reel shows a bonus symbol at the end.
    EXPECT_EQ(game->engine->bonusHits, 1);
    // Index 2 is the bottom row, whose symbols sit at height 0 on an ordinary reel.
    const auto bottom = game->engine->getVisibleSymbolsAt(0)[2];
    EXPECT_GT(bottom->animator()->transform()->localPosition().y, 1) << "the symbols wait to be dropped in";
}

TEST_F(ReelVariantsTest, MegaReelsCoverTheirBlockAndRestOnTheStopOfItsFirstCell)
{
    Names cells;
    for (int cell = 0; cell < 9; ++cell)
        cells.push_back(addStrip({"M1", "M2", "F5", "F6", "WD", "BN"}));
    const std::string megaStrip = addStrip({"M1", "M2", "F5", "F6"});
    // A step lists reel, row and layer. Cells run down each column, so cell 5 is reel 1, row 2.
    game->stopOrder.clear();
    for (int cell = 0; cell < 9; ++cell)
        game->stopOrder.push_back({{cell / 3, cell % 3, 0}});
    // The mega block stops last, in one step that names its two opposite corners on layer 1.
    game->stopOrder.push_back({{0, 0, 1}, {1, 1, 1}});

    const auto base = makeShared<ReelLayer>();
    base->reelGame = game;
    base->parent = SceneObject::create("Base Layer", game->transform());
    base->reelRoots = addRoots(9);
    base->setReelSetData(reelSetOf(cells, 3));
    const auto top = makeShared<ReelLayer>();
    top->layer = 1;
    top->reelGame = game;
    top->parent = SceneObject::create("Mega Layer", game->transform());
    // The layer starts without strips of its own; its reel comes from the outcome's mega_reels.
    top->setReelSetData(reelSetOf({}));
    const auto mega = makeShared<MegaReelLayer>(top);
    makeEngine<LayeredSlotEngine>()->setReelLayers({base, mega});

    const List<JsonFields> blocks{
        {{"height", 2}, {"width", 2}, {"reel_num", 0}, {"reel_pos", 0}, {"strip", megaStrip}, {"z_index", 1}}};
    for (const int stop : {1, 3, 2}) {
        List<int> stops(9, 0);
        // Stops run up each column from the bottom, so entry 2 is the top cell of the first
        // column. The block's corner lies on that cell and takes the same stop: stop 3 gives F6 on
        // both strips.
        stops[2] = stop;
        spinTo({{"reel_stops", stops}, {"mega_reels", blocks}});
        ASSERT_TRUE(runUntil([&] { return game->engine->animationCount == 0; }));
        ASSERT_EQ(mega->megaReels.count(), 1);
        EXPECT_TRUE(mega->megaReels[0]->isStopped());
        EXPECT_EQ(mega->megaReels[0]->visibleSymbols.front()->name, ReelStrip::find(megaStrip)->symbolAt(stop));
        EXPECT_EQ(shown(0, 0)[0], ReelStrip::find(cells[0])->symbolAt(stop));
    }

    // The block covers reels 0 and 1 in rows 0 and 1, so both corners find the same reel, while
    // reel 2 and the third row stay empty.
    EXPECT_EQ(mega->getSlotReelAt(1, 1), mega->megaReels[0]);
    EXPECT_FALSE(mega->getSlotReelAt(2, 0));
    EXPECT_FALSE(mega->getSlotReelAt(-1));
    EXPECT_TRUE(mega->hasSlotReelAt(1));
    EXPECT_FALSE(mega->hasSlotReelAt(2));
    const auto column = mega->getVisibleSymbolsAt(0);
    ASSERT_EQ(column.count(), 3);
    EXPECT_TRUE(column[0] && column[1]);
    EXPECT_FALSE(column[2]);
    EXPECT_EQ(mega->parent->transform()->localScale(), Vec3::one() * 2);

    // Root 4 is reel 1, row 1, diagonally opposite root 0, so their midpoint is the centre of the
    // block.
    mega->moveLayer(0, 0, 5);
    const Vec3 corner = base->reelRoots[0]->transform()->position();
    const Vec3 across = base->reelRoots[4]->transform()->position();
    EXPECT_EQ(mega->parent->transform()->position(), Vec3::from((corner.xy() + across.xy()) / 2, 5));
    mega->toggleReels(false);
    EXPECT_EQ(mega->megaReels[0]->getReelSceneObject()->layer(), SceneObject::hiddenLayer);
}

TEST_F(ReelVariantsTest, AModelSymbolSquashesWhenItLandsAndReturnsToItsSize)
{
    const auto model = spawnJson(R"({"name": "Model", "components": {"SymbolAnimator3d": {}},
        "children": {"ScalePivot": {"scale": 2, "components": {"MeshRenderer": {}}}}})");
    model->setActive(false);
    for (const auto& info : game->symbolTemplates) {
        if (info->name == "M2")
            info->symbol3d = model;
    }
    buildPlainMachine({addStrip({"M1", "M2", "F5", "F6", "BN", "WD"})});
    spinTo({{"reel_stops", List<int>{2}}});
    const auto animator = game->engine->getVisibleSymbolsAt(0)[1]->animator().as<SymbolAnimator3d>();
    ASSERT_TRUE(animator);
    const auto pivot = animator->transform()->find("ScalePivot");

    // From a resting scale of 2, the pivot first goes to 0.7 times its width and 1.3 times its
    // height (1.4 and 2.6), then the other way round, then back to exactly 2.
    RoutineRunner::instance()->StartCoroutine(animator->doSquashAndSquish());
    seconds(0.11);
    EXPECT_NEAR(pivot->localScale().x, 1.4f, 0.05f);
    EXPECT_NEAR(pivot->localScale().y, 2.6f, 0.05f);
    seconds(0.2);
    EXPECT_NEAR(pivot->localScale().x, 2.6f, 0.05f);
    EXPECT_NEAR(pivot->localScale().z, 1.4f, 0.05f);
    seconds(0.3);
    EXPECT_EQ(pivot->localScale(), Vec3::one() * 2);

    // The next landing starts from its own size again, however the last one was cut short.
    pivot->setLocalScale(Vec3::one() * 7);
    // Stop 5 shows F6, BN and WD, which takes M2 out of the window, so stop 2 has to land it anew.
    spinTo({{"reel_stops", List<int>{5}}});
    spinTo({{"reel_stops", List<int>{2}}});
    const auto again = game->engine->getVisibleSymbolsAt(0)[1]->animator();
    EXPECT_EQ(again->transform()->find("ScalePivot")->localScale(), Vec3::one() * 2);
}

} // namespace
} // namespace casino
