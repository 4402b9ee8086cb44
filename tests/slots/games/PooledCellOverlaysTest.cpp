/*
 * Lays extra symbols from the game's pool over single cells, and checks that they go back to the
 * pool unchanged. The lay method borrows an animator, hangs it on the root of its reel and lets
 * the caller alter it, while releaseAll undoes this and returns every overlay. The pool is shared
 * with ordinary symbols, so any change left behind would show up on a later wild.
 */
#include "slots/games/variants/PooledCellOverlays.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "platform/scene/SceneObject.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "tests/slots/engine/ReelEngineTest.h"

namespace casino {
namespace {

class PooledCellOverlaysTest : public ReelEngineTest {
public:
    PooledCellOverlaysTest()
    {
        // No strip holds WD, so the wilds counted in the pool at the end come from this test's own
        // requests.
        buildPlainMachine({addStrip(Names(8, "M1")), addStrip(Names(8, "M2")), addStrip(Names(8, "F5"))});
    }

    PooledCellOverlays overlays;
};

TEST_F(PooledCellOverlaysTest, AnOverlayHangsOnItsReelsRootAtItsRowAndGoesBackToThePoolAsItWasLent)
{
    // One wild is borrowed and handed back first, both to stock the pool and to note its name,
    // shader, queue and layer as they were.
    const Ref<SymbolAnimator> fresh = game->getSymbolInstance("WD");
    const std::string name = fresh->sceneObject()->name();
    const Shader* shader = fresh->material->shader();
    const int queue = fresh->material->renderQueue();
    const int layer = fresh->sceneObject()->layer();
    game->releaseSymbolInstance(fresh);

    const Ref<SymbolAnimator> laid = overlays.lay(*game, "WD", 2, 3, [](SymbolAnimator& overlay) {
        overlay.material->setShader(SymbolAnimator::defaultShader("Unlit/GUI Texture (+100)"));
        overlay.material->setColor({1, 0, 0, 1});
        overlay.changeRenderQueue(3001);
        overlay.sceneObject()->setLayer(23);
    });
    ASSERT_EQ(laid, fresh) << "a pooled wild is lent before a new one is made";
    EXPECT_EQ(laid->transform()->parent(), game->getReelRootsAt(1, -1, -1)->transform());
    // Reels and rows count from 1 here: reel 2 hangs on root 1, and row 3 stands two rows of 1.8
    // up, at 3.6. Row 1 is at height 0.
    EXPECT_FLOAT_EQ(laid->transform()->localPosition().y, 2 * 1.8f);
    EXPECT_FLOAT_EQ(laid->transform()->localPosition().x, 0);
    EXPECT_EQ(laid->sceneObject()->name(), name + "test_2_3");
    EXPECT_EQ(laid->material->renderQueue(), 3001);
    ASSERT_EQ(overlays.count(), 1);

    overlays.lay(*game, "WD", 1, 1);
    EXPECT_FLOAT_EQ(overlays.symbols[1]->transform()->localPosition().y, 0);
    EXPECT_EQ(overlays.symbols[1]->transform()->parent(), game->getReelRootsAt(0, -1, -1)->transform());

    overlays.releaseAll(*game);
    EXPECT_TRUE(overlays.empty());
    // Lent out over and over, the same two come back each time, looking like any other wild.
    for (int spin = 0; spin < 3; ++spin) {
        const Ref<SymbolAnimator> again = game->getSymbolInstance("WD");
        EXPECT_EQ(again->sceneObject()->name(), name);
        EXPECT_EQ(again->material->shader(), shader);
        EXPECT_EQ(again->material->color(), Color::white());
        EXPECT_EQ(again->material->renderQueue(), queue);
        EXPECT_EQ(again->sceneObject()->layer(), layer);
        game->releaseSymbolInstance(again);
        overlays.lay(*game, "WD", 3, 2);
        overlays.releaseAll(*game);
    }
    // Two overlays were out at once at most, so a third animator would mean that the pool had been
    // passed by.
    EXPECT_EQ(game->getAllCachedSymbolAnimators().count(), 2);
}

TEST_F(PooledCellOverlaysTest, ACellOffTheReelsOrASymbolWithoutATemplateLaysNothing)
{
    expectError("No reel 0 to lay WD");
    expectError("No reel 4 to lay WD");
    expectError("No symbol XX to lay");
    // With three reels, 0 and 4 lie just outside the range at either end. Nothing may be stored
    // for a refused cell, and releasing the empty list must do no harm.
    EXPECT_FALSE(overlays.lay(*game, "WD", 0, 1));
    EXPECT_FALSE(overlays.lay(*game, "WD", 4, 1));
    EXPECT_FALSE(overlays.lay(*game, "XX", 1, 1));
    EXPECT_TRUE(overlays.empty());
    overlays.releaseAll(*game);
}

} // namespace
} // namespace casino
