/*
 * Steps tweens on a scene object by a fixed eighth of a second and checks where they have got to
 * after a counted number of frames. Expected values follow from elapsed time over duration, put
 * through the ease: a move given neither time nor speed lasts one second, or eight frames. The
 * curves themselves are checked apart from any object, and the last test ties tweens to routines
 * that wait for them.
 */
#include "platform/tween/Tween.h"

#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/RuxoAnimationWaits.h"
#include "tests/support/SceneTest.h"

namespace casino {
namespace {

class TweenTest : public SceneTest {
public:
    // An eighth is exact in binary, so frame times add up without rounding and many positions can
    // be compared exactly.
    TweenTest() { frameSeconds = 0.125; }

    Vec3 position() const { return object->transform()->localPosition(); }

    Ref<SceneObject> object = SceneObject::create();
};

// Taken by value, so the suspended coroutine holds its own reference to the tween.
Routine waitFor(Ref<Tween> tween)
{
    co_yield RuxoTweenYieldInstruction(tween);
}

TEST(Ease, CurvesAreContinuousAndHaveTheirKnownValues)
{
    for (const Ease ease : enumValues<Ease>()) {
        for (float t = 0; t < 1; t += 0.001f)
            ASSERT_NEAR(eased(ease, t), eased(ease, t + 0.001f), 0.05f) << enumName(ease) << " at " << t;
    }

    // The keys are the enumerators' numeric values, so these pairs also pin the enum's order. For
    // example, 1 gives 1 - 0.75 * 0.75 = 0.4375.
    const std::pair<int, float> atOneQuarter[] = {{0, 0.0625f}, {1, 0.4375f}, {2, 0.125f}, {5, 0.0625f}, {13, 0.3827f},
        {16, 0.8232f}, {19, 0.6614f}, {21, 0.25f}, {24, 0.4727f}, {26, -0.0641f}, {30, 0.9116f}};
    for (const auto& [number, value] : atOneQuarter)
        EXPECT_NEAR(eased(static_cast<Ease>(number), 0.25f), value, 0.001f) << number;
}

TEST_F(TweenTest, DefaultsToOneSecondEasingOutAndEndsExactlyOnItsGoal)
{
    int completions = 0;
    Tween::moveTo(object, {100.1f, 0.3f, 0}, {.onComplete = [&] { ++completions; }});
    frames(4);
    // Half way in time the default curve has covered 1 - 0.5^5 = 0.96875 of the distance.
    EXPECT_NEAR(position().x, 96.97f, 0.01f);
    frames(3);
    EXPECT_EQ(completions, 0);
    frames(3);
    EXPECT_EQ(position(), (Vec3{100.1f, 0.3f, 0}));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(object->component<Tween>());
}

TEST_F(TweenTest, MovesInLocalOrWorldSpaceAtASpeed)
{
    const auto parent = SceneObject::create();
    parent->transform()->setLocalPosition({50, 0, 0});
    object->transform()->setParent(parent->transform(), Keep::Local);

    // The goal is in world space: from 50 to 150 at 200 a second takes four frames, and local x
    // ends at 100 under the parent at 50.
    Tween::moveTo(object, Axes::x(150), {.speed = 200, .ease = Ease::Linear});
    frames(2);
    EXPECT_FLOAT_EQ(position().x, 50);
    frames(2);
    EXPECT_FLOAT_EQ(position().x, 100);

    Tween::moveFrom(object, Axes::y(80), {.local = true});
    EXPECT_EQ(position(), (Vec3{100, 80, 0}));
    seconds(1);
    EXPECT_EQ(position(), (Vec3{100, 0, 0}));
}

TEST_F(TweenTest, ADelayedTweenTakesOverFromARunningOneOnlyOnItsOwnAxes)
{
    bool firstCompleted = false;
    Tween::moveTo(object, Axes::x(80), {.ease = Ease::Linear, .onComplete = [&] { firstCompleted = true; }});
    Tween::moveTo(object, Axes::y(8));
    // Takes over after four frames with x at 40, and half of its own second later x is 20. The
    // first tween has lost its only axis, so it never completes.
    Tween::moveTo(object, Axes::x(0), {.delay = 0.5f, .ease = Ease::Linear});
    frames(4);
    EXPECT_FLOAT_EQ(position().x, 40);
    frames(4);
    EXPECT_EQ(position(), (Vec3{20, 8, 0}));
    EXPECT_FALSE(firstCompleted);
}

TEST_F(TweenTest, ANewTweenStartsFromWhereTheCallerPutTheObject)
{
    Tween::moveTo(object, Axes::x(1000));
    frames(2);
    object->transform()->setLocalPosition({});
    Tween::moveTo(object, Axes::x(8), {.ease = Ease::Linear});
    frames(1);
    EXPECT_EQ(position().x, 1);
}

TEST_F(TweenTest, LoopsPausesAndStops)
{
    List<float> values;
    Tween::value(object, 0, 2, [&](float value) { values.push_back(value); },
        {.time = 0.25f, .ease = Ease::Linear, .loop = TweenLoop::PingPong});
    frames(3);
    Tween::pause(object);
    frames(3);
    Tween::resume(object);
    frames(2);
    Tween::stop(object);
    frames(3);
    // Each leg lasts two frames, so values move by 1; paused and stopped frames record nothing.
    EXPECT_EQ(values, (List<float>{1, 2, 1, 0, 1}));
}

TEST_F(TweenTest, RotatesPastAFullTurnOrTheShortWayRound)
{
    Tween::rotateBy(object, Axes::z(720 + 40), {.ease = Ease::Linear});
    frames(2);
    EXPECT_NEAR(object->transform()->eulerAngles().z, 190, 0.01f);
    frames(6);
    // The object stands at 40, two full turns having dropped out of 760. The short way to 340 is
    // 60 degrees back, so half way is 10, not 190.
    Tween::rotateTo(object, Axes::z(340), {.ease = Ease::Linear});
    frames(4);
    EXPECT_NEAR(object->transform()->eulerAngles().z, 10, 0.01f);
}

TEST_F(TweenTest, FollowsAPathThroughItsPoints)
{
    Tween::moveAlong(object, {{10, 40, 0}, {20, 0, 0}}, {.ease = Ease::Linear});
    frames(4);
    EXPECT_EQ(position(), (Vec3{10, 40, 0}));
    frames(4);
    EXPECT_EQ(position(), (Vec3{20, 0, 0}));
}

TEST_F(TweenTest, OverlappingJoltsLeaveTheObjectWhereItWas)
{
    Tween::punchPosition(object, {30, 0, 0});
    frames(1);
    EXPECT_NE(position().x, 0);
    // Starts while the punch still holds the object off its place, and must not take that
    // displaced position as the one to return to.
    Tween::shakePosition(object, {30, 30, 0});
    seconds(1.5);
    EXPECT_EQ(position(), Vec3{});
}

TEST_F(TweenTest, FadesWhatIsBelowTheObjectAndKeepsItsColour)
{
    const auto renderer = SceneObject::create("Child", object->transform())->addComponent<MeshRenderer>();
    renderer->material()->setColor(Color::red());
    Tween::fadeFrom(object, 0, {.ease = Ease::Linear});
    EXPECT_EQ(renderer->material()->color(), Color::red().withAlpha(0));
    frames(2);
    EXPECT_EQ(renderer->material()->color(), Color::red().withAlpha(0.25f));
}

TEST_F(TweenTest, AWaitFreezesItsTweenWhilePausedAndEndsEvenIfItNeverSawItRun)
{
    const auto runner = RoutineRunner::instance();
    const auto waiting = runner->StartCoroutine(waitFor(Tween::moveTo(object, Axes::x(1))));
    const auto instant = runner->StartCoroutine(waitFor(Tween::scaleTo(object, Vec3{}, {.time = 0})));
    frames(4);
    EXPECT_TRUE(instant->finished);

    // Half the move is done by now. The two paused seconds must not count, so four more frames are
    // still needed.
    waiting->setPaused(true);
    seconds(2);
    waiting->setPaused(false);
    frames(3);
    EXPECT_FALSE(waiting->finished);
    frames(1);
    EXPECT_TRUE(waiting->finished);
}

} // namespace
} // namespace casino
