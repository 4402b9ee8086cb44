/*
 * Starts routines on Walker components, advances the world by whole frames and checks how far they
 * got. A routine's first step runs inside StartCoroutine, so steps is already 1 before the first
 * frame, and later frames resume it after its last co_yield. The arrived flag is set once a wait
 * is over, and stays false if the routine is stopped first. Where a test reads a walker after its
 * destruction, it keeps it through Held.
 */
#include "platform/routines/RoutineRunner.h"
#include "platform/templates/Description.h"
#include "tests/support/SceneTest.h"

namespace casino {
namespace {

class Walker : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<Walker>& type) { type.method("walk", &Walker::walk); }

    // Finishes one resumption after its last step: walk(3) counts 1 at the start, 2 and 3 in the
    // next two frames, and ends in the third.
    Routine walk(int count)
    {
        for (int i = 0; i < count; ++i) {
            ++steps;
            co_yield nextFrame;
        }
    }

    Routine after(Shared<Awaitable> awaited)
    {
        co_yield awaited;
        arrived = true;
    }

    Routine inSecondStep(Delegate<void()> action)
    {
        // Read again after action(), so the coroutine's locals must outlive a stop or a
        // destruction made from within the step.
        const std::string local(100, 'x');
        co_yield nextFrame;
        action();
        steps += static_cast<int>(local.size());
        co_yield nextFrame;
        arrived = true;
    }

    static Routine answer(int frames)
    {
        if (frames > 0)
            co_yield RuxoWaitForEndOfFrame(frames);
        // The yielded Value is both result and end, so the routine must not be resumed past it.
        co_yield Value(255);
        ADD_FAILURE() << "ran on after its result";
    }

    int steps = 0;
    bool arrived = false;
};

REGISTER_COMPONENT(Walker, RuxoCoroutineBehaviour);

using RuxoCoroutineTest = SceneTest;

TEST_F(RuxoCoroutineTest, WaitsEndInTheRightStep)
{
    frameSeconds = 0.25;
    const auto walker = spawn<Walker>();
    const auto stepsUntil = [&](Shared<Awaitable> awaited) {
        const auto routine = walker->StartCoroutine(walker->after(awaited));
        int steps = 0;
        // The limit turns a wait that never ends into a failed comparison instead of a hang.
        for (; !routine->isFinished() && steps < 100; ++steps)
            frames();
        return steps;
    };
    EXPECT_EQ(stepsUntil(makeShared<RuxoWaitForSeconds>(0.0f)), 1);
    // Four frames of 0.25 seconds fill the second; a wait of zero still costs one frame.
    EXPECT_EQ(stepsUntil(makeShared<RuxoWaitForSeconds>(1.0f)), 4);
    EXPECT_EQ(stepsUntil(makeShared<RuxoWaitForEndOfFrame>(5u)), 5);
    EXPECT_EQ(stepsUntil(makeShared<RuxoWaitForEndOfFrame>(0u)), 1);
    EXPECT_EQ(stepsUntil(makeShared<RuxoParrallelYieldInstruction>(List<Shared<IRuxoYieldInstruction>>{
                  makeShared<RuxoWaitForEndOfFrame>(1u), walker->StartCoroutine(walker->walk(3))})),
        3);
}

TEST_F(RuxoCoroutineTest, RunsOnAfterItsObjectIsDestroyed)
{
    const Held<Walker> walker = spawn<Walker>();
    // The runner owns this routine, so destroying the walker's object does not stop it.
    const auto routine = RoutineRunner::instance()->StartCoroutine(walker->walk(5));
    destroy(walker->sceneObject());
    frames(5);
    EXPECT_TRUE(routine->isFinished());
    EXPECT_EQ(walker->steps, 5);
}

TEST_F(RuxoCoroutineTest, MayStopItselfOrDestroyItsOwnerInMidStep)
{
    const Held<Walker> stopping = spawn<Walker>();
    const Held<Walker> destroying = spawn<Walker>();
    stopping->StartCoroutine(stopping->inSecondStep({stopping, &Walker::StopAllCoroutines}));
    destroying->StartCoroutine(destroying->inSecondStep([&] { destroyNow(destroying->sceneObject()); }));
    frames(3);
    for (const Held<Walker>& walker : {stopping, destroying}) {
        EXPECT_EQ(walker->steps, 100);
        EXPECT_FALSE(walker->arrived);
    }
}

TEST_F(RuxoCoroutineTest, StoppingTravelsDownAndLeavesWaitersWaiting)
{
    const auto a = spawn<Walker>();
    const auto b = spawn<Walker>();
    // Stopping "middle" must also stop the walk it awaits on b, while the routine awaiting
    // "middle" is never resumed.
    const auto middle = a->StartCoroutine("middle", a->after(b->StartCoroutine("walk", 10)));
    a->StartCoroutine(a->after(middle));
    a->StopCoroutine("middle");
    frames(20);
    EXPECT_FALSE(b->hasCoroutine("walk"));
    EXPECT_EQ(b->steps, 1);
    EXPECT_FALSE(a->arrived);
    EXPECT_THROW(a->StartCoroutine("unknown"), Fault);
}

TEST_F(RuxoCoroutineTest, EnablingResumesOnlyWhatDisablingPaused)
{
    const auto a = spawn<Walker>();
    const auto b = spawn<Walker>();
    a->StartCoroutine(a->after(b->StartCoroutine(b->walk(100))));
    a->StartCoroutine("walk", 100);
    a->pauseCoroutine("walk");

    a->setEnabled(false);
    frames(3);
    EXPECT_EQ(b->steps, 1);
    a->setEnabled(true);
    frames(3);
    EXPECT_EQ(b->steps, 4);
    // This walk was paused by name beforehand, so enabling leaves it paused, whereas b's awaited
    // walk goes from 1 to 4.
    EXPECT_EQ(a->steps, 1);
}

TEST_F(RuxoCoroutineTest, AResultEndsTheRoutine)
{
    const auto walker = spawn<Walker>();
    const auto late = walker->StartCoroutine<int>(Walker::answer(5));
    const auto prompt = walker->StartCoroutine<int>(Walker::answer(0));
    frames(5);
    EXPECT_EQ(late->ReturnValue(), 255);
    EXPECT_EQ(prompt->ReturnValue(), 255);
    EXPECT_FALSE(walker->hasCoroutines());
}

TEST_F(RuxoCoroutineTest, AFaultEndsOnlyItsOwnRoutine)
{
    expectError("broken step");
    const auto walker = spawn<Walker>();
    const auto failing = walker->StartCoroutine<int>(walker->inSecondStep([] { throw Fault("broken step"); }));
    walker->StartCoroutine(walker->after(failing));
    frames();
    // Only after() can have set this, as the fault leaves inSecondStep before its own assignment.
    EXPECT_TRUE(walker->arrived);
    EXPECT_THROW(failing->ReturnValue(), Fault);
}

} // namespace
} // namespace casino
