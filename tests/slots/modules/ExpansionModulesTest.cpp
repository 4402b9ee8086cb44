/*
 * Drives modules that fill a whole reel with one symbol, by animators, banners or expansion
 * objects. A test puts a mutation or a stacked strip on the reels, then calls the hooks in the
 * order of a spin: the stop of a single reel, the stop of them all, and the next pre-spin. What
 * one hook finds is kept in the module for the next, so calling them out of order would test
 * nothing. Reels in these mutations are counted from 0.
 */
#include "slots/modules/expansion/StackedSymbolExpandBannerModule.h"
#include "slots/modules/expansion/SymbolExpansionModule.h"
#include "slots/modules/expansion/TWFeatureModule.h"
#include "tests/slots/modules/MutationModuleTest.h"

namespace casino {
namespace {

class ExpansionModulesTest : public MutationModuleTest {};

// Reels 0 and 4 are sent, and 4 is the launcher's. The last reel to fill is therefore 0, although
// 4 comes last in the list.
TEST_F(ExpansionModulesTest, TheLaunchersOwnReelGetsNoFillAndTheLastOtherReelBringsTheEndVoice)
{
    buildReels(5);
    List<Ref<Animator>> fills;
    const auto module = addModule<TWFeatureModule>([&](auto& tw) {
        // One animator for each reel, so the index in `fills` is the reel number.
        for (int reel = 0; reel < 5; ++reel)
            fills.push_back(SceneObject::create("Fill", game->transform())->addComponent<Animator>());
        tw.wildAnimators = fills;
        tw.WILD_1X6_ANIMATOR_NAME = "fill_1x6";
        tw.WILD_EXPAND_ANIMATOR_NAME = "expand";
        tw.FEATURE_END_VO = "tw_feature_end_vo";
    });
    land(R"([{"type": "symbol_expansion_reel_replacement", "reels": [0, 4], "symbol": "WD"}])");
    ASSERT_TRUE(module->needsToExecuteOnReelsStoppedCallback());
    // No TW is in view on these reels. The module logs that and still carries the presentation
    // through to its end.
    expectError("No TW symbol found.");
    // Started and then watched, because `lastReel` is back at -1 once the coroutine has finished.
    const Shared<RuxoCoroutine> presenting = game->StartCoroutine(module->executeOnReelsStoppedCallback());
    ASSERT_TRUE(runUntil([&] { return fills[0]->isInState("fill_1x6"); }));
    EXPECT_EQ(module->lastReel, 0);
    ASSERT_TRUE(runUntil([&] { return presenting->isFinished(); }));
    // The launcher's reel counts as a reel with wilds even though it gets no fill, so this list
    // and the fills differ at index 4.
    EXPECT_EQ(module->reelsWithWilds, (List<bool>{true, false, false, false, true}));
    EXPECT_EQ(module->lastReel, -1);
    EXPECT_FALSE(fills[4]->isInState("fill_1x6")) << "the launcher's reel has no fill of its own";
    for (const Shared<SlotSymbol>& symbol : game->engine->getVisibleSymbolsAt(0))
        EXPECT_EQ(symbol->debugName, "WD");
}

// Here no mutation is sent: the module finds the stack from the symbols that the reel shows when
// it stops.
TEST_F(ExpansionModulesTest, AReelStackedWithTheSymbolShowsItsBannerAndBecomesOneTallSymbol)
{
    const std::string plain = addStrip({"M1", "M2", "F5", "F6", "M1", "M2", "F5", "F6"});
    // Eight times the same symbol, so the window is full of WD at whatever stop. The plain strip
    // of reel 0 is the counterexample.
    const std::string stacked = addStrip(Names(8, "WD"));
    buildPlainMachine({plain, stacked});
    List<Ref<SceneObject>> banners;
    const auto module = addModule<StackedSymbolExpandBannerModule>([&](auto& stacks) {
        for (int reel = 0; reel < 2; ++reel) {
            banners.push_back(SceneObject::create("Banner", game->transform()));
            banners.back()->setActive(false);
        }
        stacks.stackedSymbolData = {{.symbolName = "WD", .mutateSymbolName = "WD-3A", .bannerTemplateByReel = banners}};
        stacks.revealAnimationDuration = 0.5f;
    });
    spinTo({{"reel_stops", List<int>{0, 0}}});
    const auto reels = game->engine->getReelArray();
    EXPECT_FALSE(module->needsToExecuteOnSpecificReelStop(reels[0]));
    ASSERT_TRUE(module->needsToExecuteOnSpecificReelStop(reels[1]));
    run(module->executeOnSpecificReelStop(reels[1]));
    // The reel's hook has already returned. At 0.2 s the reveal of 0.5 s is still running, so the
    // banner must be up.
    seconds(0.2);
    EXPECT_TRUE(banners[1]->isActive());
    ASSERT_TRUE(module->needsToExecuteOnReelsStoppedCallback());
    run(module->executeOnReelsStoppedCallback());
    EXPECT_FALSE(banners[1]->isActive());
    EXPECT_EQ(shown(1).front(), "WD-3A");
    // Asked again in the same spin the module declines, so one stack is turned into a tall symbol
    // once.
    EXPECT_FALSE(module->needsToExecuteOnReelsStoppedCallback());
}

// The expansion begins in the hook of its own reel and is completed in the hook for all reels; the
// pre-spin hook then clears up.
TEST_F(ExpansionModulesTest, AnExpansionPlaysAsItsReelStopsAndLeavesItsFinalObjectAndATallSymbol)
{
    buildReels(3);
    const Ref<SceneObject> flash = SceneObject::create("Flash", game->transform());
    const Ref<SceneObject> banner = SceneObject::create("Banner", game->transform());
    const auto module = addModule<SymbolExpansionModule>([&](auto& expansion) {
        expansion.presentationType = SymbolExpansionModule::PresentationType::OnSpecificReelStop;
        for (int reel = 0; reel < 3; ++reel)
            expansion.reelObjects.push_back(SceneObject::create("Reel", game->transform()));
        expansion.mutateAnimationSymbolTemplate = flash;
        expansion.mutateFinalSymbolTemplate = banner;
        expansion.STATIC_MUTATED_SYMBOL_NAME = "WD";
        expansion.mutateToTallSymbolOnNextSpin = true;
        expansion.MUTATE_ANIMATION_LENGTH = 0.3f;
    });
    land(R"([{"type": "symbol_expansion", "reels": [1], "symbol": "WD"}])");
    const auto reels = game->engine->getReelArray();
    // Reel 0 stops first and is not in the mutation. Declining it must not discard the mutation,
    // or reel 1 would find nothing to play at its own stop.
    EXPECT_FALSE(module->needsToExecuteOnSpecificReelStop(reels[0]));
    EXPECT_TRUE(module->featureMutation) << "the mutation is remembered for the stop of its own reel";
    ASSERT_TRUE(module->needsToExecuteOnSpecificReelStop(reels[1]));
    run(module->executeOnSpecificReelStop(reels[1]));
    ASSERT_TRUE(module->needsToExecuteOnReelsStoppedCallback());
    run(module->executeOnReelsStoppedCallback());
    EXPECT_EQ(module->reelsFinishedMutating, 1);
    ASSERT_EQ(module->activeFinalSymbols.count(), 1);
    // The two objects take turns: the animated one is hidden and the final one stays up until the
    // next spin begins.
    EXPECT_TRUE(module->activeFinalSymbols[0]->isActive());
    EXPECT_FALSE(module->activeAnimationSymbols[0]->isActive());
    // The tall symbol is in place at the stop already, before the pre-spin hook below has run.
    EXPECT_EQ(shown(1).front(), "WD-3A");

    ASSERT_TRUE(module->needsToExecuteOnPreSpin());
    run(module->executeOnPreSpin());
    // Both the objects and the remembered mutation go. A mutation that stayed would play again on
    // a spin that did not bring it.
    EXPECT_TRUE(module->activeFinalSymbols.empty());
    EXPECT_FALSE(module->featureMutation);
}

} // namespace
} // namespace casino
