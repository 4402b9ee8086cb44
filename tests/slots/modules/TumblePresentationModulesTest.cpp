/*
 * Checks how symbols leave and enter the reels around a tumble: hide effects, the drop itself, and
 * the two fades tied to rollback and pre-spin. Modules are attached to a bare five-reel game
 * without a spin, and their routines are started directly on visible symbols. The tests then step
 * the clock to just before and just after an expected moment. A symbol counts as gone once it no
 * longer has an animator.
 */
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Transform.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/modules/tumble/FadeOutFlattenedTumbleSymbolsOnPrespinModule.h"
#include "slots/modules/tumble/FadeOutTumbleSymbolsAtPrespinModule.h"
#include "slots/modules/tumble/HideTumbleSymbolsModule.h"
#include "slots/modules/tumble/TweenSymbolsOnTumbleModule.h"
#include "tests/slots/engine/ReelEngineTest.h"

namespace casino {
namespace {

class HideProbe : public HideTumbleSymbolsModule {
public:
    using HideTumbleSymbolsModule::hideAnimationTemplate;
};

class FlattenedFadeProbe : public FadeOutFlattenedTumbleSymbolsOnPrespinModule {
public:
    using FadeOutFlattenedTumbleSymbolsOnPrespinModule::finishingFade;
    using FadeOutFlattenedTumbleSymbolsOnPrespinModule::MAX_FADE_TIME;
};

class PrespinFadeProbe : public FadeOutTumbleSymbolsAtPrespinModule {
public:
    using FadeOutTumbleSymbolsAtPrespinModule::SYMBOL_FADE_TIME;
};

/// The modules on a bare reel game of five plain reels of three rows.
class TumblePresentationModulesTest : public ReelEngineTest {
public:
    TumblePresentationModulesTest()
    {
        // Each strip repeats one symbol eight times, so a reel looks the same at any stop and the
        // tests need not spin to a known position.
        Names strips;
        for (const std::string& symbol : Names{"F5", "M1", "F6", "M2", "WD"})
            strips.push_back(addStrip(Names(8, symbol)));
        buildPlainMachine(strips);
    }

    template <class Module>
    Ref<Module> attach()
    {
        return game->sceneObject()->addComponent<Module>();
    }

    // Looks the symbol up anew on each call, so a check made later sees what is in the cell at
    // that time. Index 1 of three visible rows is the middle one.
    Shared<SlotSymbol> middleOf(int reel) { return game->engine->getVisibleSymbolsAt(reel)[1]; }

    int effectsShown() const
    {
        // Only active copies at the root of the scene are counted. The template is called plain
        // "Dust" and is inactive, so it never adds to the number.
        int count = 0;
        for (const Ref<SceneObject>& object : Scenes::roots())
            count += object->name() == "Dust(Clone)" && object->isActive();
        return count;
    }
};

// For reel 0 the effect starts at 0 s, the symbol goes at 0.5 s and the effect at 1.0 s. Reel 4
// runs the same course 4 * 0.2 = 0.8 s later. The samples at 0.75 and 0.85 s lie on either side of
// its start.
TEST_F(TumblePresentationModulesTest, HideEffectsStartReelByReelAndEachSymbolGoesHalfASecondAfterItsOwn)
{
    const auto module = attach<HideProbe>();
    const Ref<SceneObject> dust = SceneObject::create("Dust");
    dust->setActive(false);
    module->hideAnimationTemplate = dust;

    const auto first = game->StartCoroutine(module->cleanUpWinningSymbolsInTumbleReel(middleOf(0)));
    const auto last = game->StartCoroutine(module->cleanUpWinningSymbolsInTumbleReel(middleOf(4)));
    frames(1);
    EXPECT_EQ(effectsShown(), 1) << "the first reel's effect shows at once";
    seconds(0.45);
    EXPECT_TRUE(middleOf(0)->animator()) << "the symbol stays under its effect for half a second";
    seconds(0.1);
    EXPECT_FALSE(middleOf(0)->animator());
    seconds(0.2);
    EXPECT_EQ(effectsShown(), 1) << "the fifth reel's waits four steps of 0.2 s";
    seconds(0.1);
    EXPECT_EQ(effectsShown(), 2);
    ASSERT_TRUE(runUntil([&] { return first->isFinished(); }));
    EXPECT_FALSE(last->isFinished());
    ASSERT_TRUE(runUntil([&] { return last->isFinished(); }));
    frames(1);
    EXPECT_EQ(effectsShown(), 0) << "each effect goes half a second after its symbol";
}

// Without a template there is nothing to wait for: the routine is finished as soon as
// StartCoroutine returns, with no frame in between, and the symbol is already gone.
TEST_F(TumblePresentationModulesTest, WithoutAHideEffectAWinnerGoesAtOnce)
{
    const auto module = attach<HideProbe>();
    const auto routine = game->StartCoroutine(module->cleanUpWinningSymbolsInTumbleReel(middleOf(2)));
    EXPECT_TRUE(routine->isFinished());
    EXPECT_FALSE(middleOf(2)->animator());
}

// The movement and the routine end at different times: at 0.6 s the symbol has landed but the
// routine still runs, and at 1.05 s it is over. In the sound key the row counts from one, so row 2
// becomes 3.
TEST_F(TumblePresentationModulesTest, ADropLastsASecondAndItsHitSoundNamesTheReelAndTheRowFromOne)
{
    EXPECT_EQ(TweenSymbolsOnTumbleModule::hitSoundKey(3, 2), "tumble_symbol_hit_3_3");
    const auto module = attach<TweenSymbolsOnTumbleModule>();
    const Shared<SlotSymbol> symbol = middleOf(2);
    const auto routine = game->StartCoroutine(module->tumbleSymbolFromModule(symbol, -3.6f));
    seconds(0.6);
    const float spacing = game->getSymbolVerticalSpacingAt(2);
    // The height falls as the index grows: index 3 gives 0 and index 1 gives two spacings.
    EXPECT_NEAR(symbol->animator()->transform()->localPosition().y, (3 - symbol->index) * spacing, 0.001f)
        << "it lands on its cell's height, slot 3 at 0";
    EXPECT_FALSE(routine->isFinished());
    seconds(0.45);
    EXPECT_TRUE(routine->isFinished());
}

// In the first case the stop comes at 0.3 s, with the fade still running, and has to cut it short.
// In the second it comes at 1.5 s, after the fade has ended by itself, and must not wait for a
// fade that is no longer there.
TEST_F(TumblePresentationModulesTest, ARollBackFadeStopsWhereItIsWhenTheOutcomeComesFirst)
{
    struct Case {
        double responseAfter;
        bool isHalted;
    };
    for (const Case test : {Case{0.3, true}, Case{1.5, false}}) {
        const auto module = attach<FlattenedFadeProbe>();
        const auto fade = game->StartCoroutine(module->executeOnBeginRollback(game->engine->getSlotReelAt(1)));
        frames(1);
        EXPECT_TRUE(module->finishingFade);
        seconds(test.responseAfter);
        EXPECT_EQ(fade->isFinished(), !test.isHalted) << "after " << test.responseAfter << " s";
        // This hook is what ends a running fade. Its routine has to finish after the fade, which
        // is why the fade is checked once this one is done.
        const auto stop = game->StartCoroutine(module->executePreReelsStopSpinning());
        ASSERT_TRUE(runUntil([&] { return stop->isFinished(); }));
        EXPECT_TRUE(fade->isFinished()) << "the reels stop only once the fade has ended";
        EXPECT_FALSE(module->finishingFade);
        // The module of this pass is removed, and a frame goes by, so that the next case works
        // with a single fade module.
        destroy(Ref<Component>(module));
        frames(1);
    }
}

TEST_F(TumblePresentationModulesTest, APrespinFadeOutsideACascadeFadesNothingAndDoesNotHoldTheSpin)
{
    const auto module = attach<PrespinFadeProbe>();
    // A long fade time makes the check meaningful: if a fade did start, the routine could not be
    // finished at once.
    module->SYMBOL_FADE_TIME = 2;
    const auto routine = game->StartCoroutine(module->executeOnPreSpin());
    EXPECT_TRUE(routine->isFinished());
    EXPECT_TRUE(middleOf(0)->animator());
}

} // namespace
} // namespace casino
