/*
 * Checks modules that change how reels and symbols look: perspective, wobble, mesh warp and motion
 * blur, together with the position reports that moving reels send out. The tests call a module's
 * hooks directly, or spin the engine, and then read the scene objects, animators and components
 * that the module changed. Positions run along a reel from 0 to 1, with the middle at 0.5. Warp
 * and perspective settings are looked up by reel, and a reel without any gets the unchanged look.
 */
#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/MotionBlur.h"
#include "platform/storage/Settings.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/modules/layout/BlurEffectModule.h"
#include "slots/modules/layout/MeshWarpModule.h"
#include "slots/modules/layout/ReelPerspectiveEffectModule.h"
#include "slots/modules/layout/ReelWobbleModule.h"
#include "tests/slots/modules/MutationModuleTest.h"
#include "ui/MobileUIUtil.h"
#include "ui/effects/meshes/EllipticalMeshWarp.h"

namespace casino {
namespace {

/// Notes every position the reels report.
class PositionProbe : public SlotModule {
public:
    bool needsToExecuteOnSymbolPositionChanged() override { return true; }
    // Stores the position and reel in the order the calls arrive, which lets a test check the
    // order of the rows as well as their values. The animator is not needed for that.
    void OnSymbolPositionChanged(float position, int reelIndex, const Ref<SymbolAnimator>& animator) override
    {
        reports.push_back({position, reelIndex});
    }

    List<std::pair<float, int>> reports;
};

class ReelLookModulesTest : public MutationModuleTest {};

TEST_F(ReelLookModulesTest, ThePerspectiveShrinksAndShiftsSymbolsTowardsTheReelsEdges)
{
    buildReels(2);
    const auto module = addModule<ReelPerspectiveEffectModule>(
        [](auto& perspective) { perspective.reelSymbolHorizontalOffsets = {0.4f, -0.2f}; });
    // The effect is none at the middle and the same at both ends. Position 0.25 lies halfway
    // between middle and edge and gets half of it: x is (1 + 0.86) / 2 = 0.93, y is (1 + 0.71) / 2
    // = 0.855, and the offset is 0.4 / 2 = 0.2.
    const struct {
        float position;
        Vec3 scale;
        float offset;
    } cases[] = {{0.5f, {1, 1, 1}, 0}, {0, {0.86f, 0.71f, 1}, 0.4f}, {1, {0.86f, 0.71f, 1}, 0.4f},
        {0.25f, {0.93f, 0.855f, 1}, 0.2f}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.position);
        const Vec3 scale = module->getPerspectiveTransformedSymbolScale(each.position);
        EXPECT_NEAR(scale.x, each.scale.x, 1e-4);
        EXPECT_NEAR(scale.y, each.scale.y, 1e-4);
        EXPECT_NEAR(module->getPerspectiveTransformedHorizontalOffset(each.position, 0), each.offset, 1e-4);
    }
    EXPECT_NEAR(module->getPerspectiveTransformedHorizontalOffset(0, 1), -0.2f, 1e-4);
    // Only two offsets are set, so index 5 lies past the end of the list and has to give 0.
    EXPECT_EQ(module->getPerspectiveTransformedHorizontalOffset(0, 5), 0) << "a reel without an offset";

    const Ref<SymbolAnimator> animator = game->engine->getVisibleSymbolsAt(0)[0]->animator();
    // The hook writes the values computed above to the symbol's own transform: position 0 on reel
    // 0 gives a y scale of 0.71 and a local x of 0.4.
    module->OnSymbolPositionChanged(0, 0, animator);
    EXPECT_NEAR(animator->transform()->localScale().y, 0.71f, 1e-4);
    EXPECT_NEAR(animator->transform()->localPosition().x, 0.4f, 1e-4);
}

TEST_F(ReelLookModulesTest, MovingReelsReportWhereEachVisibleSymbolStands)
{
    buildReels(2);
    const auto probe = addModule<PositionProbe>([](auto&) {});
    game->engine->spinReels();
    frames(10);
    ASSERT_FALSE(probe->reports.empty());
    for (const auto& [position, reel] : probe->reports) {
        EXPECT_GE(position, 0);
        EXPECT_LE(position, 1);
        EXPECT_TRUE(reel == 0 || reel == 1);
    }
    // A resting reel reports its rows at their places: the middle row in the middle of the reel.
    game->engine->setOutcome(outcomeOf({{"reel_stops", List<int>{0, 0}}}));
    awaitStop();
    // Drops the reports of the spin, so that the three counted below come from the single slide of
    // one reel, one for each visible row.
    probe->reports.clear();
    game->engine->getReelArray()[0]->slideSymbols(0, true);
    ASSERT_EQ(probe->reports.count(), 3);
    EXPECT_NEAR(probe->reports[1].first, 0.5f, 1e-4);
    // Positions grow towards the top, so the first report, the top row, has the largest value.
    EXPECT_GT(probe->reports[0].first, probe->reports[2].first) << "the top row first";
}

TEST_F(ReelLookModulesTest, EachReelsWobbleFreezesAsItLandsAndGoesOnAtTheNextSpin)
{
    buildReels(2);
    List<Ref<Animator>> wobbles;
    const auto module = addModule<ReelWobbleModule>([&](auto& wobble) {
        for (int reel = 0; reel < 2; ++reel) {
            wobbles.push_back(SceneObject::create("Wobble", game->transform())->addComponent<Animator>());
            // Starts disabled, so that an enabled animator below is the module's doing.
            wobbles.back()->setEnabled(false);
        }
        wobble.ReelWobbleAnimators = wobbles;
    });
    for (int spin = 0; spin < 2; ++spin) {
        SCOPED_TRACE(spin);
        // No frame passes between this start and the checks, so the module has to switch the
        // wobbles on in the coroutine's first step.
        game->StartCoroutine(module->executeOnReelsSpinning());
        for (const Ref<Animator>& wobble : wobbles) {
            EXPECT_TRUE(wobble->isEnabled());
            EXPECT_EQ(wobble->speed, 1);
        }
        const auto reels = game->engine->getReelArray();
        module->executeOnSpinEnding(reels[0]);
        // A landed reel is frozen by speed 0. The second round therefore begins with both speeds
        // at 0, and the spin hook has to set them back to 1.
        EXPECT_EQ(wobbles[0]->speed, 0);
        EXPECT_EQ(wobbles[1]->speed, 1) << "that reel has not landed yet";
        module->executeOnSpinEnding(reels[1]);
        EXPECT_EQ(wobbles[1]->speed, 0);
    }
}

TEST_F(ReelLookModulesTest, ASymbolOnAReelWithoutWarpParametersIsShownUnwarped)
{
    buildReels(2);
    const Ref<SceneObject> centre = SceneObject::create("Centre", game->transform());
    centre->transform()->setPosition({0, 1.5f, 0});
    const auto module = addModule<MeshWarpModule>([&](auto& warp) {
        // One entry for two reels: index 0 is warped and index 1 has no parameters. Fields not
        // named here, such as b_left and the x bounds, keep the defaults checked below.
        warp._reelWarpParameters = {{.a_left = 0.3f, .x_offset_left = 0.1f, .a_right = 0.2f, .y_center = centre}};
    });
    // Finds the warp component on the object that holds the symbol's mesh, inactive children
    // included. It gives an empty Ref when the symbol has no mesh or the mesh has no warper.
    const auto warperOf = [](const Shared<SlotSymbol>& symbol) {
        const Ref<MeshRenderer> mesh = symbol->sceneObject()->componentInChildren<MeshRenderer>(Include::Inactive);
        return mesh ? mesh->sceneObject()->component<EllipticalMeshWarp>() : Ref<EllipticalMeshWarp>();
    };

    const Shared<SlotSymbol> warped = game->engine->getVisibleSymbolsAt(0)[0];
    module->executeAfterSymbolSetup(warped);
    const Ref<EllipticalMeshWarp> warper = warperOf(warped);
    ASSERT_TRUE(warper);
    EXPECT_TRUE(warper->isEnabled());
    EXPECT_EQ(warper->a_left, 0.3f);
    EXPECT_EQ(warper->b_left, 20);
    EXPECT_EQ(warper->xbound_left, -1);
    EXPECT_EQ(warper->xbound_right, 1);
    // The centre is taken from the y position of the y_center object in the scene.
    EXPECT_EQ(warper->world_y_center, 1.5f);
    // Releasing a symbol disables its warper but does not remove it, so the same Ref can still be
    // read afterwards.
    module->executeOnReleaseSymbolInstance(warped->animator());
    EXPECT_FALSE(warper->isEnabled());

    const Shared<SlotSymbol> plain = game->engine->getVisibleSymbolsAt(1)[0];
    // The message counts reels from 1, so index 1 is named as reel 2. The expectation has to stand
    // before the call that reports the error.
    expectError("MeshWarpModule: no warp parameters for reel 2 of layer 0");
    module->executeAfterSymbolSetup(plain);
    ASSERT_TRUE(warperOf(plain));
    EXPECT_FALSE(warperOf(plain)->isEnabled());
}

TEST_F(ReelLookModulesTest, TheBlurIsOnFromThePreSpinToTheStopAndNeverOnAWeakDevice)
{
    buildReels(1);
    for (const bool isWeak : {false, true}) {
        SCOPED_TRACE(isWeak);
        // The mode has to be stored before the module is added, since by the time the frames below
        // have passed the module has already decided whether to add the blur.
        Settings::setInt(MobileUIUtil::PERFORMANCE_MODE_KEY, isWeak ? 1 : 0);
        const Ref<Camera> camera = SceneObject::create("Blur Camera", game->transform())->addComponent<Camera>();
        const auto module = addModule<BlurEffectModule>([&](auto& blur) { blur.blurCamera = camera; });
        frames(2);
        const Ref<MotionBlur> effect = camera->sceneObject()->component<MotionBlur>();
        EXPECT_EQ(static_cast<bool>(effect), !isWeak);
        EXPECT_EQ(module->needsToExecuteOnPreSpin(), !isWeak);
        // On a weak device there is no effect to follow through a spin. That round is the last, so
        // leaving out the destroy below does not affect another one.
        if (!effect)
            continue;
        EXPECT_FALSE(effect->isEnabled());
        run(module->executeOnPreSpin());
        EXPECT_TRUE(effect->isEnabled());
        run(module->executeOnReelsStoppedCallback());
        EXPECT_FALSE(effect->isEnabled());
        destroy(module);
        frames();
    }
    // The setting is stored outside the fixture's objects and the last round leaves it at 1, so it
    // is put back for the tests that run afterwards.
    Settings::setInt(MobileUIUtil::PERFORMANCE_MODE_KEY, 0);
}

} // namespace
} // namespace casino
