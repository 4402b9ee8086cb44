/*
 * Drives the modules that split large symbols, and the one that moves oversized art to another
 * layer, on small slot machines built through the base fixture. The tests land the reels, mutate
 * cells into the first part of a larger symbol, then call a module's hook directly or split the
 * symbol by hand. What comes out is read back from the engine: the names a reel shows, the effect
 * flag, render layers and which buffer symbols are active. Landing has to come before mutating,
 * since a new landing replaces what the cells were turned into.
 */
#include "core/scene/CommonSceneObject.h"
#include "core/scene/Layers.h"
#include "platform/animation/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/modules/expansion/OversizedSymbolDisplayModule.h"
#include "slots/modules/expansion/SplitLargeSymbolsUnderBonusSymbolModule.h"
#include "slots/modules/expansion/SplitMegaSymbolIfNotWhollyOnScreen.h"
#include "slots/modules/expansion/SymbolSplitEffectModule.h"
#include "tests/slots/modules/MutationModuleTest.h"

namespace casino {
namespace {

class SymbolSizeModulesTest : public MutationModuleTest {
public:
    // Row 0 is the top row. The symbol is looked up again on each call and the row is not
    // range-checked here, so callers must stay inside the window.
    Shared<SlotSymbol> cell(int reel, int rowFromTop) { return game->engine->getVisibleSymbolsAt(reel)[rowFromTop]; }

    /// The layers of the meshes that draw a cell's art.
    List<int> artLayers(int reel, int rowFromTop)
    {
        List<int> layers;
        for (const Ref<MeshRenderer>& mesh :
            cell(reel, rowFromTop)->sceneObject()->componentsInChildren<MeshRenderer>()) {
            // Glow meshes are left out by name so that a test can give one its own layer and check
            // it apart from the art.
            if (mesh->sceneObject()->name() != "Glow")
                layers.push_back(mesh->sceneObject()->layer());
        }
        return layers;
    }
};

TEST_F(SymbolSizeModulesTest, OnlyTheFirstLargeSymbolThatSticksOutOfTheWindowIsSplit)
{
    buildReels(3);
    land("[]");
    const auto reel = game->engine->getReelArray().front();
    // The landed column reads F5, F6, M1. A 2x2 symbol whose top part sits in row 2 needs a row 3
    // that the window lacks, so it becomes a plain WD; in row 0 it fits and stays whole. A
    // three-high M1 in row 1 would end in row 3, yet it is split only when splitsTall is set.
    const struct {
        const char* placed;
        int row;
        bool splitsTall;
        Names after;
    } cases[] = {
        {"WD-2A-2A", 2, false, {"F5", "F6", "WD"}},
        {"WD-2A-2A", 0, false, {"WD-2A-2A", "WD-2B-2A", "M1"}},
        {"M1-3A", 1, false, {"F5", "M1-3A", "M1-3B"}},
        {"M1-3A", 1, true, {"F5", "M1", "M1"}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(each.placed) + " in row " + std::to_string(each.row));
        // Restores the plain column, so that no case starts from the symbols the previous one
        // left.
        land("[]");
        cell(0, each.row)->mutateTo(each.placed);
        const auto module = addModule<SplitMegaSymbolIfNotWhollyOnScreen>(
            [&](auto& split) { split.needsToSplitTallSymbols = each.splitsTall; });
        run(module->executeOnSpecificReelStop(reel));
        EXPECT_EQ(shown(0), each.after);
        // The next case adds its own module with another setting, so this one must be gone first.
        destroy(module);
        frames();
    }
}

TEST_F(SymbolSizeModulesTest, EachSplitPartPlaysAnEffectAndTheSpinWaitsForTheLastOfThem)
{
    buildReels(2);
    land("[]");
    const Ref<SceneObject> effect = SceneObject::create("Split Effect", game->transform());
    effect->addComponent<Animator>();
    // The template stays hidden; what plays is looked for under the split symbols, not on this
    // object.
    effect->setActive(false);
    const auto module = addModule<SymbolSplitEffectModule>([&](auto& split) {
        split.splitEffect = effect;
        split.SPLIT_EFFECT_ANIMATION = "split";
    });
    // The holder already exists before the first split, and the child count at the end relies on
    // it.
    ASSERT_TRUE(game->sceneObject()->find("Cached Split Effect Holder"));

    cell(0, 0)->mutateTo("M1-3A");
    cell(0, 0)->splitSymbol();
    EXPECT_EQ(shown(0), (Names{"M1", "M1", "M1"}));
    EXPECT_TRUE(game->engine->effectInProgress);
    // Animators of the first split only, collected before the second begins, so its end can be
    // told apart from the end of the later effects.
    List<Ref<Animator>> playing;
    for (const Shared<SlotSymbol>& part : game->engine->getVisibleSymbolsAt(0))
        playing.push_back(part->transform()->sceneObject()->componentInChildren<Animator>());
    for (const Ref<Animator>& animator : playing)
        ASSERT_TRUE(animator && animator->isInState("split"));

    // A second split while the first still plays: the flag stays up until both have ended.
    frames(10);
    // Row 1 leaves two rows in view for a three-high symbol, so its last part lies below the
    // window. It still gets an effect, as the count of six further down shows.
    cell(1, 1)->mutateTo("M1-3A");
    cell(1, 1)->splitSymbol();
    ASSERT_TRUE(runUntil([&] { return !playing.front()->isInState("split"); }));
    frames(3);
    EXPECT_TRUE(game->engine->effectInProgress) << "the later split's effects still play";
    ASSERT_TRUE(runUntil([&] { return !game->engine->effectInProgress; }));
    // Two splits of three parts each make 3 + 3 = 6 effects, all under the holder again once they
    // have ended. The second split could reuse none, because the first three were still playing.
    EXPECT_EQ(game->sceneObject()->find("Cached Split Effect Holder")->transform()->childCount(), 6);

    // A null symbol logs the message once and must leave the flag down, or a spin would wait for
    // an effect that never started.
    module->executeAfterSymbolSplit(nullptr);
    EXPECT_EQ(
        timesLogged("Module is missing an effect to play. Set it in the inspector. Your symbol could also be null"), 1);
    EXPECT_FALSE(game->engine->effectInProgress);
}

TEST_F(SymbolSizeModulesTest, TallSymbolsUnderABonusSymbolOfTheUpperLayerAreSplit)
{
    buildReels(4);
    land("[]");
    const auto bonusReel = game->engine->getReelArray()[1];
    // bonusReel counts from 1: the value 2 stands for index 1 of the reel array, the reel passed
    // to the hook below.
    const auto module = addModule<SplitLargeSymbolsUnderBonusSymbolModule>([](auto& split) {
        split.bonusLayers.set(0, 0);
        split.bonusReel = 2;
    });
    EXPECT_FALSE(module->needsToExecuteOnSpecificReelStop(bonusReel)) << "no bonus symbol";
    cell(1, 1)->mutateTo("BN");
    // The tall symbol on reel 2 covers the bonus symbol's row 1 and is split into M1, M1. The one
    // on reel 3 covers row 1 as well, but is not next to the bonus reel and stays whole.
    cell(2, 1)->mutateTo("M1-3A");
    cell(3, 0)->mutateTo("M2-3A");
    EXPECT_FALSE(module->needsToExecuteOnSpecificReelStop(game->engine->getReelArray()[0])) << "another reel";
    ASSERT_TRUE(module->needsToExecuteOnSpecificReelStop(bonusReel));
    run(module->executeOnSpecificReelStop(bonusReel));
    // A bonus symbol one cell wide looks at its own row of the reel to its right.
    EXPECT_EQ(shown(2), (Names{"F5", "M1", "M1"}));
    EXPECT_EQ(shown(3), (Names{"M2-3A", "M2-3B", "M2-3C"}));
}

TEST_F(SymbolSizeModulesTest, OversizedArtOverhangsTheFrameWhileItsReelRestsAndGoesBackWhileItSpins)
{
    buildReels(2);
    land("[]");
    const auto module = addModule<OversizedSymbolDisplayModule>([](auto&) {});
    const auto reels = game->engine->getReelArray();
    const Ref<SceneObject> glow = SceneObject::create("Glow", cell(0, 0)->transform());
    glow->addComponent<MeshRenderer>();
    // Gives both reels a known starting layer. The call also reaches the glow, which hangs under a
    // symbol, so the glow gets its own layer only after this loop.
    for (const auto& reel : reels) {
        for (const Shared<SlotSymbol>& symbol : reel->visibleSymbols)
            CommonSceneObject::setLayerRecursively(symbol->sceneObject(), Layers::ID_SLOT_REELS);
    }
    // Without a mesh the layer checks below would compare two empty lists and pass; the buffer
    // count is asserted for the same reason.
    ASSERT_FALSE(artLayers(0, 0).empty());
    glow->setLayer(Layers::ID_SLOT_REELS_OVERLAY);
    ASSERT_GT(reels[0]->_bufferSymbols, 0);
    // Reads the buffer symbols at both ends of the list, outermost first. With two buffers and
    // seven symbols it visits indices 0, 6, 1 and 5, which gives two entries per buffer, as in the
    // expected lists.
    const auto buffersShown = [](const Shared<SlotReel>& reel) {
        List<bool> shown;
        for (int k = 0; k < reel->_bufferSymbols; ++k) {
            shown.push_back(reel->symbolList[k]->sceneObject()->isActive());
            shown.push_back(reel->symbolList[reel->symbolList.count() - 1 - k]->sceneObject()->isActive());
        }
        return shown;
    };
    const List<bool> allHidden(2 * reels[0]->_bufferSymbols, false);
    const List<bool> allShown(2 * reels[0]->_bufferSymbols, true);

    // Only the first reel is stopped, so the second serves as the control: its layers and buffers
    // must not change.
    run(module->executeOnSpecificReelStop(reels[0]));
    EXPECT_EQ(artLayers(0, 0), List<int>(artLayers(0, 0).count(), Layers::ID_SLOT_FRAME));
    EXPECT_EQ(artLayers(1, 0), List<int>(artLayers(1, 0).count(), Layers::ID_SLOT_REELS)) << "that reel still spins";
    EXPECT_EQ(glow->layer(), Layers::ID_SLOT_REELS_OVERLAY);
    EXPECT_EQ(buffersShown(reels[0]), allHidden);
    EXPECT_EQ(buffersShown(reels[1]), allShown);

    run(module->executeOnReelsSpinning());
    EXPECT_EQ(artLayers(0, 0), List<int>(artLayers(0, 0).count(), Layers::ID_SLOT_REELS));
    EXPECT_EQ(glow->layer(), Layers::ID_SLOT_REELS_OVERLAY);
    EXPECT_EQ(buffersShown(reels[0]), allShown);
}

} // namespace
} // namespace casino
