/*
 * Drives a task that counts its cycles through simulated time, to pin down when a periodic task
 * starts, restarts, pauses and stops. The tests act on spawned tasks directly or through the
 * shared PeriodicTasksManager, move the clock on with seconds() and frames(), then read the cycle
 * count, the running state and the log. The manager's list and the logging switch outlive a test,
 * so the fixture resets both when it is destroyed.
 */
#include "economy/tasks/PeriodicTask.h"
#include "economy/core/AppPauseListener.h"
#include "economy/core/EconomyLog.h"
#include "economy/tasks/PeriodicEventSender.h"
#include "economy/tasks/PeriodicSync.h"
#include "economy/tasks/PeriodicTasksManager.h"
#include "platform/templates/Description.h"
#include "tests/support/SceneTest.h"

namespace economy {

/// Counts its cycles.
class CountingTask : public PeriodicTask {
public:
    // The interval goes in as milliseconds and is kept in seconds, so 60000 is the 60 seconds that
    // the timings below are built on.
    CountingTask()
        : PeriodicTask("economy::CountingTask", 60000)
    {
    }

    int cycles = 0;

protected:
    void TaskToRun() override { ++cycles; }
};

REGISTER_COMPONENT(CountingTask, PeriodicTask);

namespace {

class PeriodicTaskTest : public casino::SceneTest {
public:
    PeriodicTasksManager& manager = PeriodicTasksManager::GetInstance();
    platform::Ref<CountingTask> task = spawn<CountingTask>();

    PeriodicTaskTest() { EconomyLog::EnableLogging(); }
    ~PeriodicTaskTest() override
    {
        // The manager is a singleton, so tasks left in its list would still be there for the next
        // test.
        manager.ClearTasks();
        EconomyLog::DisableLogging();
    }
};

TEST_F(PeriodicTaskTest, IntervalsAreWholeSecondsTowardZeroAndOnlyAPositiveOneStarts)
{
    struct Case {
        int64_t milliseconds;
        int64_t seconds;
        bool starts;
    };
    // Division cuts toward zero: 1999 gives 1, and -999 gives 0 where rounding down would give -1.
    for (const Case& c : {Case{1999, 1, true}, Case{1000, 1, true}, Case{999, 0, false}, Case{-999, 0, false},
             Case{-1000, -1, false}, Case{60000, 60, true}}) {
        task->ResetInterval(c.milliseconds);
        EXPECT_EQ(task->interval(), c.seconds) << c.milliseconds;
        task->StartTask(-1);
        EXPECT_EQ(task->isRunning(), c.starts) << c.milliseconds;
        task->StopTask();
    }
    // Three of the six cases are refused: 999 and -999, which both become 0, and -1000, which
    // becomes -1. Zero is therefore refused under the same message as a negative interval.
    EXPECT_EQ(timesLogged("economy::CountingTask: Interval less than 0, not starting"), 3);
}

TEST_F(PeriodicTaskTest, TheFirstCycleWaitsAnIntervalUnlessADelayIsGivenAndTheRestFollowTheInterval)
{
    // A delay of -1 means that none is given, so the first cycle waits the full 60 seconds.
    task->StartTask(-1);
    EXPECT_EQ(timesLogged("economy::CountingTask: Task initialized with interval of 60 seconds"), 1);
    // The two steps end at 59.9 and 60.1 seconds, on either side of the due time; the next 60
    // seconds end at 120.1, just past the second cycle.
    seconds(59.9);
    EXPECT_EQ(task->cycles, 0);
    seconds(0.2);
    EXPECT_EQ(task->cycles, 1);
    seconds(60);
    EXPECT_EQ(task->cycles, 2);

    // The task is still running here, so this start first stops it, which accounts for one of the
    // two "Task stopped" lines counted below.
    task->StartTask(0);
    frames(2);
    EXPECT_EQ(task->cycles, 3) << "a zero delay runs at once";
    task->StopTask();
    EXPECT_EQ(timesLogged("economy::CountingTask: Task stopped"), 2) << "the restart stopped it too";
    seconds(120);
    EXPECT_EQ(task->cycles, 3);
    EXPECT_FALSE(task->isRunning());
}

TEST_F(PeriodicTaskTest, ANewIntervalRestartsARunningTaskAtOnceAndIsOnlyKeptByAnIdleOne)
{
    task->StartTask(-1);
    seconds(10);
    // Only 10 of the 60 seconds have passed, so the cycle seen after two frames comes from the
    // restart and not from the old schedule. The next one follows 30 seconds later.
    task->ResetInterval(30000);
    frames(2);
    EXPECT_EQ(task->cycles, 1);
    seconds(29.9);
    EXPECT_EQ(task->cycles, 1);
    seconds(0.2);
    EXPECT_EQ(task->cycles, 2);

    task->StopTask();
    task->ResetInterval(120000);
    EXPECT_EQ(task->interval(), 120);
    seconds(200);
    EXPECT_EQ(task->cycles, 2);
    EXPECT_FALSE(task->isRunning());
}

TEST_F(PeriodicTaskTest, ADisabledTaskPicksUpWhereItsScheduleWas)
{
    task->StartTask(-1);
    seconds(10);
    task->DisableTask();
    EXPECT_TRUE(task->isDisabled());
    EXPECT_FALSE(task->isRunning());
    EXPECT_EQ(timesLogged("economy::CountingTask: Disabled task that would have fired at "), 1);
    seconds(10);
    // Before its first cycle, the task was due one interval after it was disabled.
    task->ReenableTask();
    // Disabled at 10 seconds, the task is due at 10 + 60 = 70; it is enabled again at 20, which
    // leaves 50. Counting from the start instead would leave 40.
    EXPECT_EQ(timesLogged("economy::CountingTask: Reenabled task to fire in 50 seconds"), 1);
    seconds(49.9);
    EXPECT_EQ(task->cycles, 0);
    seconds(0.2);
    EXPECT_EQ(task->cycles, 1);

    // Away for longer than the interval: the missed cycle runs as soon as the app is back.
    task->DisableTask();
    seconds(300);
    EXPECT_EQ(task->cycles, 1);
    task->ReenableTask();
    // An overdue task gets a wait of 0, not a negative one. The 300 seconds away cover several
    // intervals, yet just one cycle is made up for: the count goes from 1 to 2.
    EXPECT_EQ(timesLogged("economy::CountingTask: Reenabled task to fire in 0 seconds"), 1);
    frames(2);
    EXPECT_EQ(task->cycles, 2);
}

TEST_F(PeriodicTaskTest, ReenablingATaskThatWasNotDisabledDoesNothing)
{
    task->ReenableTask();
    EXPECT_EQ(timesLogged("Reenabled"), 0);
    EXPECT_FALSE(task->isRunning());
}

TEST_F(PeriodicTaskTest, OnlyATaskThatWasRunningStartsAgainWhenTheAppComesBack)
{
    // The facade keeps its tasks stopped until the account is synced; a trip to the background must not start them.
    spawn<AppPauseListener>();
    auto events = spawn<PeriodicEventSender>();
    auto sync = spawn<PeriodicSync>();
    manager.AddTask(task);
    manager.AddTask(events);
    manager.AddTask(sync);
    manager.AddTask(spawn<PeriodicSync>());
    manager.AddTask(spawn<CountingTask>());
    // Five tasks were added, but the second PeriodicSync and the second CountingTask are turned
    // away. The first of each class stays, since task and sync are the ones that run further down.
    EXPECT_EQ(manager.TaskCount(), 3) << "one task of each class";
    auto away = [&] {
        engine().setPaused(true);
        seconds(5);
        engine().setPaused(false);
    };
    auto runningCount = [&] { return int(task->isRunning()) + int(events->isRunning()) + int(sync->isRunning()); };

    away();
    EXPECT_EQ(runningCount(), 0) << "never started";
    manager.StartTasks();
    manager.StopTasks();
    away();
    EXPECT_EQ(runningCount(), 0) << "stopped before the app left";

    manager.StartTasks();
    engine().setPaused(true);
    // A stop while the app is away also ends the disabled state, so the return finds nothing to
    // start again for this task.
    events->StopTask();
    engine().setPaused(false);
    EXPECT_TRUE(task->isRunning());
    EXPECT_TRUE(sync->isRunning());
    EXPECT_FALSE(events->isRunning()) << "stopped while the app was away";
    EXPECT_FALSE(events->isDisabled());

    seconds(60.2);
    EXPECT_EQ(task->cycles, 1) << "the running task kept its schedule";
}

TEST_F(PeriodicTaskTest, ClearingTheListLeavesItsTasksRunning)
{
    manager.AddTask(task);
    manager.StartTasks();
    manager.ClearTasks();
    EXPECT_EQ(manager.TaskCount(), 0);
    // With the list empty this reaches no task, so the one started earlier still runs its cycle at
    // 60 seconds. Whoever clears the list has to stop the tasks first if they are to end.
    manager.StopTasks();
    seconds(60.1);
    EXPECT_EQ(task->cycles, 1);
}

} // namespace
} // namespace economy
