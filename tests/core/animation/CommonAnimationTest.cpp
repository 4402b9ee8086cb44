/*
 * Checks spline sampling directly, and checks the animation coroutines by starting them on the
 * RoutineRunner and stepping the test scene's time. A started routine advances as runUntil, frames
 * or seconds moves the scene on, so the expectations about its outcome come after one of those
 * calls.
 */
#include "core/animation/CommonAnimation.h"

#include "core/animation/Spline.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Time.h"
#include "platform/routines/RoutineRunner.h"
#include "tests/support/SceneTest.h"

namespace casino {
namespace {

using CommonAnimationTest = SceneTest;

TEST(Spline, TwoKeyframesMakeAStraightLineAndMoreACurve)
{
    Spline spline;
    // The later key goes in first, so insertion order must not matter. At 2.5 of 10 frames a
    // straight line gives y = 20 * 0.25 = 5, and frames outside 0 to 10 hold the nearest end's
    // value.
    spline.addKeyframe(10, 1, 0, {10, 20, 0});
    spline.addKeyframe(0, 1, 0, {0, 0, 0});
    spline.update();
    EXPECT_NEAR(spline.getValue(2.5f).y, 5, 1e-4f);
    EXPECT_EQ(spline.getValue(-5), Vec3{});
    EXPECT_EQ(spline.getValue(100), (Vec3{10, 20, 0}));

    spline.addKeyframe(0, 0, 0, {0, 0, 0});
    spline.addKeyframe(10, 0, 0, {10, 20, 0});
    spline.addKeyframe(20, 0, 0, {20, 0, 0});
    spline.update();
    // 0.25 of 20 frames is frame 5, midway between the first two keys. A straight line would give
    // y = 10 there; the third key bends the path up to 12.5, while x, evenly spaced, stays at 5.
    EXPECT_EQ(spline.getValueNormalized(0.25f), (Vec3{5, 12.5f, 0}));
}

TEST(Spline, AListOfPointsIsSpacedByDistance)
{
    for (const bool accurate : {false, true}) {
        Spline spline;
        // Each step is a 3-4-5 triangle, so the keys fall at the running distances 0, 5 and 10.
        // The points lie on one line, so both settings of accurate must agree.
        spline.addKeyframeList({{0, 0, 0}, {3, 4, 0}, {6, 8, 0}}, accurate);
        EXPECT_TRUE(spline.keyframeExists(0) && spline.keyframeExists(5));
        EXPECT_EQ(spline.lastFrame, 10);
    }
}

TEST_F(CommonAnimationTest, PlayAnimAndWaitLastsTheDelayTheStateAndAFewFrames)
{
    const auto animator =
        spawnJson(R"({"components": {"Animator": {"fallback": false, "states": {"win": {"length": 2}}}}})")
            ->component<Animator>();
    const auto runner = RoutineRunner::instance();
    const auto playing = runner->StartCoroutine(CommonAnimation::playAnimAndWait(animator, "win", 0.5f));
    ASSERT_TRUE(runUntil([&] { return playing->finished; }));
    // The delay of 0.5 and the state's length of 2 make 2.5 seconds. The tolerance accepts an
    // overshoot of 0.5 to 5.5 frames, so ending exactly at 2.5 or earlier fails.
    EXPECT_NEAR(Time::gameTime(), 2.5 + 3 * frameSeconds, 2.5 * frameSeconds);

    expectError("Could not find animation: \"lose\"");
    expectError("Trying to play animation: \"win\" with a null animator");
    const auto missing = runner->StartCoroutine(CommonAnimation::playAnimAndWait(animator, "lose"));
    runner->StartCoroutine(CommonAnimation::playAnimAndWait(nullptr, "win"));
    frames(1);
    EXPECT_TRUE(missing->finished);
}

TEST_F(CommonAnimationTest, SplineToCallsBackOnlyForAnObjectThatArrives)
{
    const auto spline = makeShared<Spline>();
    spline->addKeyframeList({{0, 0, 0}, {20, 0, 0}});
    spline->update();

    // The callbacks capture this list by reference, so it has to outlive the routines.
    List<Ref<SceneObject>> arrived;
    const List<Ref<SceneObject>> objects{SceneObject::create(), SceneObject::create()};
    for (const auto& object : objects) {
        RoutineRunner::instance()->StartCoroutine(CommonAnimation::splineTo(
            spline, 0.7f, 20, object, [&](Ref<SceneObject> moved) { arrived.push_back(moved); }));
    }
    // The second object goes while both are still under way, so its callback must not run; the
    // full second that follows lets the first one reach x = 20.
    destroy(objects[1], 0.3f);
    seconds(1);
    ASSERT_EQ(arrived.count(), 1);
    EXPECT_EQ(arrived[0]->transform()->position().x, 20);
}

} // namespace
} // namespace casino
