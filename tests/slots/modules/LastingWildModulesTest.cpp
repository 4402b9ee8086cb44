/*
 * Checks three wild modules whose effect carries over from one spin to the next: banner reels,
 * sticky expanding reels and collected portraits. A test builds four reels from a plain and a
 * trigger strip, picks by stop number which reels show a trigger, and then calls the module's
 * hooks by hand in the order of a spin. A second or third spin on the same module then shows what
 * was kept. The order of the spins therefore matters, because later expectations rest on state
 * left by earlier ones.
 */
#include "platform/sound/Sounds.h"
#include "slots/modules/triggerwild/DeprecatedExpandingStickySymbolModule.h"
#include "slots/modules/triggerwild/TWCollectToChangeSymbolsWildModule.h"
#include "slots/modules/triggerwild/TWWildBannersModule.h"
#include "tests/slots/modules/MutationModuleTest.h"

#include "slots/engine/reels/SlotReel.h"

namespace casino {
namespace {

/// Modules whose wilds outlast the spin that made them: they keep what the trigger symbols did, spin after spin.
class LastingWildModulesTest : public MutationModuleTest {
public:
    /// Four reels; at stop 0 a reel of the trigger strip shows "TW" in its bottom row, and at stop 4 it does not.
    void buildReelsWithTriggers(const List<int>& triggerReels)
    {
        // The trigger symbol needs a template before a strip that contains it is put on the reels.
        addSymbolTemplates({"TW"});
        const std::string plain = addStrip({"M1", "M2", "F5", "F6", "M1", "M2", "F5", "F6"});
        // A stop number names the symbol in the bottom row, with the two strip entries before it
        // above. Stop 0 wraps round and shows F5, F6, TW; stop 4 shows F5, F6, M1. The plain strip
        // differs at index 0 alone, so its stop 0 ends in M1.
        const std::string trigger = addStrip({"TW", "M2", "F5", "F6", "M1", "M2", "F5", "F6"});
        Names strips;
        for (int reel = 0; reel < 4; ++reel)
            strips.push_back(triggerReels.contains(reel) ? trigger : plain);
        buildPlainMachine(strips);
    }

    // Takes one stop per reel, from the left; a stop of 0 on a reel with the plain strip brings no
    // trigger.
    void stopAt(const List<int>& stops) { spinTo({{"reel_stops", stops}}); }
};

// The exposed list holds reel numbers counted from 1, while the reel arrays and shown() count from
// 0, so reel 1 appears in it as 2.
class ExposedBanners : public TWWildBannersModule {
public:
    using TWWildBannersModule::twBannerActiveOnReelList;
};

TEST_F(LastingWildModulesTest, ATriggersReelBecomesABannerThatStopsSilentlyAndIsWildAgainAtEveryStop)
{
    buildReelsWithTriggers({1, 2});
    List<Ref<SceneObject>> expands;
    List<Ref<Animator>> loops;
    const auto module = addModule<ExposedBanners>([&](auto& banners) {
        // Effects are set up for reels 0 and 1 only, although reel 2 also carries the trigger
        // strip; the second spin uses that gap.
        for (int reel = 0; reel < 2; ++reel) {
            expands.push_back(SceneObject::create("Expand", game->transform()));
            expands.back()->setActive(false);
            loops.push_back(SceneObject::create("Loop", game->transform())->addComponent<Animator>());
            loops.back()->sceneObject()->setActive(false);
            AnimationListController::AnimationInformation step;
            step.targetAnimator = expands.back()->addComponent<Animator>();
            step.ANIMATION_NAME = "expand";
            step.durationOverride = 0.5f;
            // A blocking step of half a second makes the module's routine wait for the expansion
            // before it ends.
            step.isBlockingModule = true;
            banners.reelAnimationInfo.push_back({reel, expands.back(), {{step}}, loops.back()});
        }
    });
    const auto reels = game->engine->getReelArray();

    // The first spin: reel 1 shows the trigger.
    stopAt({0, 0, 4, 0});
    ASSERT_TRUE(module->needsToExecuteOnSpecificReelStop(reels[1]));
    ASSERT_TRUE(module->needsToExecuteOnReelsStoppedCallback());
    run(module->executeOnReelsStoppedCallback());
    EXPECT_EQ(module->twBannerActiveOnReelList, (List<int>{2}));
    // Once the routine is over, the expansion object has given way to the looping one on the
    // banner reel.
    EXPECT_TRUE(loops[1]->sceneObject()->isActive());
    EXPECT_FALSE(expands[1]->isActive());
    EXPECT_EQ(shown(1), (Names{"WD", "WD", "WD"}));

    // The next spin: the banner reel stops silently and turns wild again; a trigger on reel 2, which has no effects,
    // still makes a banner reel of it.
    stopAt({0, 4, 0, 0});
    ASSERT_TRUE(module->needsToExecuteOnSpecificReelStopping(reels[1]));
    module->executeOnSpecificReelStopping(reels[1]);
    EXPECT_FALSE(reels[1]->shouldPlayReelStopSound);
    EXPECT_FALSE(module->needsToExecuteOnSpecificReelStop(reels[1]));
    // The expected error is registered before the run that logs it. The missing effects cost reel
    // 2 its animation, but its symbols still turn wild and its number still joins the list.
    expectError(
        "TWWildBannersModule.expandWildBannerOnReel() - No ReelAnimationEffects defined for reel with index = 2");
    run(module->executeOnReelsStoppedCallback());
    EXPECT_EQ(shown(1), (Names{"WD", "WD", "WD"}));
    EXPECT_EQ(shown(2), (Names{"WD", "WD", "WD"}));
    EXPECT_EQ(module->twBannerActiveOnReelList, (List<int>{2, 3}));
}

class ExposedSticky : public DeprecatedExpandingStickySymbolModule {
public:
    using DeprecatedExpandingStickySymbolModule::hasTrigger;
};

TEST_F(LastingWildModulesTest, StickyReelsExpandTogetherOnceAndAreLeftAloneAfterwards)
{
    buildReelsWithTriggers({1, 3});
    loadMarkerSounds({{"expanding_symbol", "marker_expand"}});
    List<Ref<Animator>> overlays;
    const auto module = addModule<ExposedSticky>([&](auto& sticky) {
        for (int reel = 0; reel < 4; ++reel) {
            overlays.push_back(SceneObject::create("Overlay", game->transform())->addComponent<Animator>());
            overlays.back()->sceneObject()->setActive(false);
        }
        // One overlay per reel, in reel order, since the module finds a reel's overlay by index.
        sticky.wildOverlays = overlays;
        // With no swap-out symbols the overlay itself remains as the lasting wild picture, which
        // is checked after the expansion.
        sticky.swapOutSymbols.clear();
        sticky.TIME_EXPAND_ANIMATION = 0.5f;
    });
    const auto reels = game->engine->getReelArray();
    stopAt({0, 0, 0, 0});
    // Drops the sounds of the spin itself, so the count below covers the expansion alone.
    Sounds::instance().clearPlayed();
    const Shared<RuxoCoroutine> expanding = game->StartCoroutine(module->executeOnReelsStoppedCallback());
    // At 0.3 of 0.5 seconds both overlays are showing at the same moment, so the two reels expand
    // side by side and not in turn.
    seconds(0.3);
    EXPECT_TRUE(overlays[1]->sceneObject()->isActive() && overlays[3]->sceneObject()->isActive());
    EXPECT_EQ(shown(1).back(), "TW") << "the symbols change once the overlay has played";
    ASSERT_TRUE(runUntil([&] { return expanding->isFinished(); }));
    // Two reels expanded, yet the sound is played once for the whole group.
    EXPECT_EQ(timesPlayed("marker_expand"), 1);
    EXPECT_EQ(module->hasTrigger, (List<bool>{false, true, false, true}));
    EXPECT_EQ(shown(1), (Names{"WD", "WD", "WD"}));
    EXPECT_EQ(shown(3), (Names{"WD", "WD", "WD"}));
    EXPECT_TRUE(overlays[1]->sceneObject()->isActive()) << "without swap-outs the overlay stays";
    ASSERT_TRUE(module->needsToExecuteOnPreSpin());
    run(module->executeOnPreSpin());

    // A later trigger on a sticky reel does nothing, and the reel stops silently.
    stopAt({0, 0, 0, 4});
    EXPECT_FALSE(module->needsToExecuteOnSpecificReelStop(reels[1]));
    ASSERT_TRUE(module->needsToExecuteOnSpecificReelStopping(reels[1]));
    module->executeOnSpecificReelStopping(reels[1]);
    EXPECT_FALSE(reels[1]->shouldPlayReelStopSound);
    Sounds::instance().clearPlayed();
    run(module->executeOnReelsStoppedCallback());
    EXPECT_EQ(timesPlayed("marker_expand"), 0);
    // The trigger remains in the bottom row, which shows that the module did not change this
    // reel's symbols a second time.
    EXPECT_EQ(shown(1).back(), "TW");
}

class ExposedCollect : public TWCollectToChangeSymbolsWildModule {
public:
    using TWCollectToChangeSymbolsWildModule::lightCounter;
    using TWCollectToChangeSymbolsWildModule::portraitIndex;
};

TEST_F(LastingWildModulesTest, ThreeTriggersWithOneLightLitCompleteTwoPortraitsInOneSpin)
{
    // Full wild symbols are separate symbols named after the plain one with _wild added, so their
    // templates have to exist before a reel can show them.
    addSymbolTemplates({"M1_wild", "M2_wild"});
    buildReelsWithTriggers({0, 1, 2, 3});
    List<Ref<Animator>> lights;
    List<Ref<Animator>> portraits;
    const auto module = addModule<ExposedCollect>([&](auto& collect) {
        // Six lights for three portraits means two lights complete a portrait.
        for (int i = 0; i < 6; ++i)
            lights.push_back(SceneObject::create("Light", game->transform())->addComponent<Animator>());
        for (int i = 0; i < 3; ++i)
            portraits.push_back(SceneObject::create("Portrait", game->transform())->addComponent<Animator>());
        collect.wildLightAnimators = lights;
        collect.wildOverlayAnimators = portraits;
        collect.isUsingFullWildSymbols = true;
    });

    // One trigger lights the first light.
    stopAt({0, 4, 4, 4});
    ASSERT_TRUE(module->needsToExecuteOnReelsStoppedCallback());
    run(module->executeOnReelsStoppedCallback());
    EXPECT_EQ(module->lightCounter, 1);
    EXPECT_EQ(module->portraitIndex, 0);

    // Three more: the first completes portrait 0 (M1), the next two portrait 1 (M2).
    stopAt({4, 0, 0, 0});
    run(module->executeOnReelsStoppedCallback());
    EXPECT_EQ(module->portraitIndex, 2);
    EXPECT_EQ(module->lightCounter, 0);
    EXPECT_EQ(game->permanentWildReels, (Names{"M1", "M2"}));
    EXPECT_EQ(shown(0), (Names{"F5", "F6", "M1"})) << "the first reel never turns wild";
    // A trigger that was collected keeps its own symbol, even on a reel where M1 now turns wild.
    EXPECT_EQ(shown(1).back(), "TW");
    // All four reels now land on M1 in the bottom row, so reels 0 and 1 differ only by the rule
    // that spares the first reel.
    stopAt({4, 4, 4, 4});
    EXPECT_EQ(shown(0).back(), "M1");
    EXPECT_EQ(shown(1), (Names{"F5", "F6", "M1_wild"})) << "a symbol set up later on another reel is wild";
}

} // namespace
} // namespace casino
