/*
 * Follows a wild overlay reveal from the symbol a mutation names to the effect animation, the
 * sounds set on the reels and, in free spins, the indicator left at the top. attach fills in the
 * module on its host, then reveal gives the host an outcome and starts the pre-stop step, and the
 * tests move time on to see which state plays. The module's lists run parallel to symbolOrderList,
 * so a symbol's place in that list picks its picture, its fly point and its start override.
 */
#include "slots/modules/expansion/WildOverlayTransformModule.h"
#include "platform/animation/Animator.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/WildOverlayTransformFreeSpinSymbolIndicator.h"
#include "slots/games/FreeSpinGame.h"
#include "tests/slots/modules/MutationModuleTest.h"

namespace casino {
namespace {

/// Free spins without their start-up, which only host the module.
class BareFreeSpins : public FreeSpinGame {
protected:
    // The empty overrides keep the free spin game from starting up or updating, so the test has to
    // supply the engine and the mutation manager itself.
    void onCreate() override {}
    void update() override {}
};

/// The module over plain reels, with the effect animator, the pictures and the indicator that a template gives it.
class WildOverlayTransformModuleTest : public MutationModuleTest {
public:
    Ref<WildOverlayTransformModule> attach(
        const Ref<ReelGame>& host, const std::function<void(WildOverlayTransformModule&)>& setUp = {})
    {
        // The host is off while the fields are filled and comes on only after setUp, so whatever
        // runs on activation finds them set. The modules are cached last, when the new one is in
        // place.
        host->sceneObject()->setActive(false);
        const Ref<WildOverlayTransformModule> module = host->sceneObject()->addComponent<WildOverlayTransformModule>();
        effect = SceneObject::create("Effect", host->transform())->addComponent<Animator>();
        module->wildEffectAnimator = effect;
        module->symbolOrderList = {"M1-2A", "M2", "M3", "M4", "F5", "F6", "F7", "F8", "F9"};
        for (const std::string& name : module->symbolOrderList) {
            module->wildEffectSymbols.push_back(SceneObject::create(name, host->transform()));
            module->flyTopPoints.push_back(SceneObject::create("Top " + name, host->transform()));
            // The count is read after the push, so the points stand at x 0.5, 1.0, 1.5 and so on.
            // M2 at index 1 gets 1.0 and F6 at index 5 gets 3.0, which tells the slots apart.
            module->flyTopPoints.back()->transform()->setPosition({module->flyTopPoints.count() * 0.5f, 3, 0});
        }
        module->FEATURE_HIDDEN_ANIM_NAME = "hidden";
        module->FEATURE_EFFECT_START_ANIM_NAME = "start";
        module->FEATURE_EFFECT_IDLE_ANIM_NAME = "idle";
        module->FEATURE_EFFECT_START_ANIM_LENGTH = 0.5f;
        module->SYMBOL_SHOW_IDLE_TIME = 0.4f;
        module->symbolIndicatorTemplate = indicatorTemplate(host);
        module->TIME_TO_FLY_TO_SYMBOL_AT_TOP = 0.3f;
        module->SYMBOL_INDICATOR_M1_SCALE = 0.5f;
        module->SYMBOL_INDICATOR_OTHER_MAJOR_SCALE = 0.4f;
        module->SYMBOL_INDICATOR_MINOR_SCALE = 0.3f;
        // setUp comes after the defaults, so a test can replace any of them.
        if (setUp)
            setUp(*module);
        host->sceneObject()->setActive(true);
        host->cacheAttachedSlotModules();
        return module;
    }

    Ref<SceneObject> indicatorTemplate(const Ref<ReelGame>& host)
    {
        const Ref<SceneObject> made = SceneObject::create("Indicator", host->transform());
        const auto indicator = made->addComponent<WildOverlayTransformFreeSpinSymbolIndicator>();
        indicator->idleAnimator = made->addComponent<Animator>();
        indicator->particleTrail = SceneObject::create("Trail", made->transform());
        // One picture for each of the nine names in symbolOrderList.
        for (int symbol = 0; symbol < 9; ++symbol)
            indicator->symbols.push_back(SceneObject::create("Picture", made->transform()));
        // The template itself stays switched off; the free spin test looks for its clones.
        made->setActive(false);
        return made;
    }

    /// The reveal of a spin whose first mutation names the symbol.
    Shared<RuxoCoroutine> reveal(
        const Ref<ReelGame>& host, const Ref<WildOverlayTransformModule>& module, const std::string& symbol)
    {
        // The type is arbitrary on purpose: the reveal goes by replace_symbol alone.
        const JsonFields mutation{{"type", "anything"}, {"replace_symbol", symbol}};
        host->setOutcomeNoExtraProcessing(outcomeOf({{"mutations", List<JsonFields>{mutation}}}));
        host->mutationManager->setMutationsFromOutcome(host->outcome->getJsonObject());
        // ASSERT cannot be used in a function that returns a value, so a refusal is recorded here
        // and the step is started all the same.
        EXPECT_TRUE(module->needsToExecutePreReelsStopSpinning());
        return host->StartCoroutine(module->executePreReelsStopSpinning());
    }

    Ref<Animator> effect;
};

TEST_F(WildOverlayTransformModuleTest, AnM1BecomesItsTallFormAndTakesTheM1StatesThenTheWildsShowUntilTheNextSpin)
{
    buildReels(2);
    const auto module = attach(game, [](auto& wild) {
        wild.hasSpecialCaseForM1 = true;
        wild.FEATURE_EFFECT_M1_START_ANIM_NAME = "m1_start";
        wild.FEATURE_EFFECT_M1_IDLE_ANIM_NAME = "m1_idle";
    });
    const auto revealing = reveal(game, module, "M1");
    // The mutation says M1, but symbolOrderList holds the tall name, so the target has to be M1-2A
    // for the picture at index 0 to be found.
    EXPECT_EQ(module->mutationTarget, "M1-2A");
    EXPECT_TRUE(effect->isInState("m1_start"));
    EXPECT_TRUE(module->wildEffectSymbols[0]->isActive());
    EXPECT_FALSE(module->wildEffectSymbols[1]->isActive());
    // The start state lasts 0.5 seconds and the idle one 0.4, so 0.55 falls just inside the idle
    // state while the reveal is still running.
    seconds(0.55);
    EXPECT_TRUE(effect->isInState("m1_idle"));
    EXPECT_TRUE(module->doWildReplacement);
    ASSERT_TRUE(runUntil([&] { return revealing->isFinished(); }));
    EXPECT_TRUE(effect->isInState("hidden"));

    // The replacement outlives the reveal and is cleared only by the pre-spin step.
    run(module->executeOnPreSpin());
    EXPECT_TRUE(module->mutationTarget.empty());
    EXPECT_FALSE(module->doWildReplacement);
}

TEST_F(WildOverlayTransformModuleTest, AStartOverrideWaitsItsOwnLengthOrElseTheUsualOneAndTheIdleMayBeLeftOut)
{
    buildReels(1);
    // An override length of 0 means the usual 0.5 seconds, while 1.5 replaces it. The last case
    // leaves out the idle state, so its reveal ends with the start animation.
    const struct {
        float overrideLength;
        bool showsIdle;
        double startLasts;
    } cases[] = {{0, true, 0.5}, {1.5f, true, 1.5}, {0, false, 0.5}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.overrideLength);
        const auto module = attach(game, [&](auto& wild) {
            // The empty first entry belongs to M1-2A and the second to M2. The lists may be
            // shorter than symbolOrderList, as the later symbols have no entry here.
            wild.symbolFeatureEffectStartAnimOverrides = {"", "m2_start"};
            wild.symbolFeatureEffectStartAnimOverridesLengths = {0, each.overrideLength};
            wild.showFeatureEffectIdleAnim = each.showsIdle;
        });
        const auto revealing = reveal(game, module, "M2");
        EXPECT_TRUE(effect->isInState("m2_start"));
        // The state is checked 0.05 seconds before and after the expected change. With the length
        // 1.5 that is at 1.45, still in the start state, and at 1.55, in the idle one.
        seconds(each.startLasts - 0.05);
        EXPECT_FALSE(effect->isInState("idle"));
        EXPECT_FALSE(revealing->isFinished());
        seconds(0.1);
        EXPECT_EQ(effect->isInState("idle"), each.showsIdle);
        EXPECT_EQ(revealing->isFinished(), !each.showsIdle) << "the idle state holds the reveal a while longer";
        if (each.showsIdle) {
            // The idle state has already run for about 0.05 seconds, so 0.4 more takes it past its
            // full 0.4.
            seconds(0.4);
            EXPECT_TRUE(revealing->isFinished());
        }
        // The next case attaches a new module to the same game, so this one must be gone first.
        destroy(module);
        frames();
    }
}

TEST_F(WildOverlayTransformModuleTest, EveryReelThatWillShowTheSymbolStopsWithItsSoundAndOnlyTheFirstHasTheVoice)
{
    const std::string plain = addStrip({"F5", "F6", "F5", "F6"});
    const std::string lion = addStrip({"F5", "M2", "F6", "F5"});
    buildPlainMachine({lion, plain, lion});
    spinTo({{"reel_stops", List<int>{1, 1, 1}}});
    // The stop index lands in the bottom cell. On the lion strip stop 1 is M2, the cell above it
    // is index 0 and the top one wraps round to index 3, both F5.
    ASSERT_EQ(shown(0), (Names{"F5", "F5", "M2"}));
    const auto module = attach(game, [](auto& wild) {
        wild.REEL_STOP_SOUND_IF_HAS_WILD = "wild_reel_stop";
        wild.WILD_OVERLAY_APPLIED_VO = "wild_applied_vo";
    });
    const auto revealing = reveal(game, module, "M2");
    ASSERT_TRUE(runUntil([&] { return revealing->isFinished(); }));
    const auto reels = game->engine->getReelArray();
    EXPECT_EQ(reels[0]->reelStopSoundOverride, "wild_reel_stop");
    // The middle strip holds no M2, so its reel keeps an empty override.
    EXPECT_EQ(reels[1]->reelStopSoundOverride, "");
    EXPECT_EQ(reels[2]->reelStopSoundOverride, "wild_reel_stop");
    EXPECT_EQ(reels[0]->reelStopVOSound, "wild_applied_vo");
    EXPECT_EQ(reels[2]->reelStopVOSound, "") << "the voice goes to one reel a spin";
}

TEST_F(WildOverlayTransformModuleTest, EachFreeSpinRevealLeavesItsIndicatorInItsSlotAndItsSymbolWild)
{
    buildReels(1);
    const Ref<BareFreeSpins> freeSpins = spawn<BareFreeSpins>();
    freeSpins->engine = game->engine;
    freeSpins->mutationManager = makeShared<MutationManager>(true);
    const auto module = attach(freeSpins);
    // No pre-spin comes between the two reveals, and the second must add to the active wilds and
    // indicators without replacing the first.
    for (const std::string symbol : {"M2", "F6"}) {
        const auto revealing = reveal(freeSpins, module, symbol);
        ASSERT_TRUE(runUntil([&] { return revealing->isFinished(); }));
    }
    EXPECT_EQ(module->activeWilds, (List<std::string>{"M2", "F6"}));
    List<Ref<SceneObject>> indicators;
    for (const Ref<Transform>& child : module->transform()->children()) {
        // Clones are told from the template by the suffix in their name, since both hang under the
        // same host.
        if (child->sceneObject()->name() == "Indicator(Clone)")
            indicators.push_back(child->sceneObject());
    }
    ASSERT_EQ(indicators.count(), 2);
    const struct {
        int slot;
        // M2 belongs in slot 1 at the scale 0.4 of the other majors, and F6 in slot 5 at the scale
        // 0.3 of the minors.
        float scale;
    } expected[] = {{1, 0.4f}, {5, 0.3f}};
    for (int i = 0; i < 2; ++i) {
        const Vec3 at = indicators[i]->transform()->position();
        const Vec3 slot = module->flyTopPoints[expected[i].slot]->transform()->position();
        EXPECT_NEAR(at.x, slot.x, 1e-3);
        EXPECT_NEAR(at.y, slot.y, 1e-3);
        EXPECT_NEAR(indicators[i]->transform()->localScale().x, expected[i].scale, 1e-3);
        // The trail belongs to the flight and must be off once the indicator rests in its slot.
        EXPECT_FALSE(indicators[i]->find("Trail")->isActive());
    }
}

} // namespace
} // namespace casino
