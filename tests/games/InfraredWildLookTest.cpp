/*
 * Lends the wild's look to an ordinary symbol, takes it back, then sends the symbol through the
 * pool to check that nothing of the wild stays on it. The look returned by lendWildLook has to be
 * kept and given to lendBack before the symbol is released.
 */
#include "games/zezadeveri01/Zezadeveri01.h"
#include "platform/render/Material.h"
#include "platform/scene/SceneObject.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/engine/symbols/SymbolInfo.h"
#include "tests/slots/engine/ReelEngineTest.h"

namespace casino {
namespace {

class InfraredWildLookTest : public ReelEngineTest {
public:
    InfraredWildLookTest() { buildPlainMachine({addStrip(Names(8, "M1")), addStrip(Names(8, "M2"))}); }
};

TEST_F(InfraredWildLookTest, ASymbolGivesBackTheWildsTextureWithItsDataSoThePoolLendsItAsItself)
{
    const Ref<SymbolAnimator> symbol = game->getSymbolInstance("M1");
    const Ref<SymbolAnimator> wild = game->getSymbolInstance("WD");
    ASSERT_TRUE(symbol->material && wild->material) << "symbols drawn with materials of their own";
    const Shared<Texture> own = symbol->material->mainTexture();
    // The textures must differ at the start, or the later comparisons would hold even if nothing
    // had been swapped.
    ASSERT_NE(own, wild->material->mainTexture());

    const Zezadeveri01::OwnLook look = Zezadeveri01::lendWildLook(*symbol, *wild);
    EXPECT_EQ(symbol->info->name, "WD");
    EXPECT_EQ(symbol->material->mainTexture(), wild->material->mainTexture());
    EXPECT_FALSE(symbol->isWildShowing()) << "its own material carries the wild's picture";

    Zezadeveri01::lendBack(*symbol, look);
    EXPECT_EQ(symbol->info->name, "M1");
    EXPECT_EQ(symbol->material->mainTexture(), own);

    // Back in the pool and lent again, it is an M1 in every way.
    game->releaseSymbolInstance(symbol);
    game->releaseSymbolInstance(wild);
    // The pool hands out the same object that was released above, so a texture left over would
    // show here.
    const Ref<SymbolAnimator> again = game->getSymbolInstance("M1");
    EXPECT_EQ(again, symbol);
    EXPECT_EQ(again->material->mainTexture(), own);
}

} // namespace
} // namespace casino
