/*
 * Pins down how tasks complete, chain, fail, combine and time out. Many tests finish a
 * TaskCompletionSource by hand and check the dependent task on the next line, which works only
 * because callbacks run inline. The tests about time move the engine forward with seconds or
 * frames instead. Errors are compared by identity where a chain has to pass on the original
 * exception rather than a copy.
 */
#include "platform/base/TimeSpan.h"
#include "sdk/coroutines/Coroutine.h"
#include "sdk/logging/Logger.h"
#include "sdk/tasks/AggregateException.h"
#include "sdk/tasks/Combinators.h"
#include "sdk/tasks/Delay.h"
#include "sdk/tasks/QTaskExtensions.h"
#include "sdk/tasks/TaskExceptions.h"
#include "sdk/tasks/TaskExtensions.h"
#include "sdk/tasks/TaskScheduler.h"
#include "sdk/tasks/TaskUtil.h"
#include "sdk/util/Result.h"
#include "tests/support/SceneTest.h"

#include <gmock/gmock.h>

namespace sdk {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using testing::ThrowsMessage;

using SdkTaskTest = casino::SceneTest;

enum class Trouble { Offline };
// Supplies the text for the enum value, which Result prints as Offline and also uses when no
// message is given.
ENUM_NAMES(Trouble, Offline);

TEST_F(SdkTaskTest, ChainsRunInlineAndFollowFurtherTasks)
{
    const TaskCompletionSource<int> first;
    const TaskCompletionSource<std::string> second;
    // The first callback turns 1 into 2, the second ignores that and returns another task, and the
    // third gets that task's text. The chain therefore waits for both sources and ends with the
    // length of "four", which is 4.
    const Task<size_t> chain = first.Task()
                                   .CallbackOrForwardErrors([](int value) { return value * 2; })
                                   .CallbackOrForwardErrors([&](const Task<int>&) { return second.Task(); })
                                   .CallbackOrForwardErrors([](const std::string& text) { return text.size(); });
    first.SetResult(1);
    EXPECT_FALSE(chain.IsCompleted());
    second.SetResult("four");
    EXPECT_EQ(chain.Result(), 4u);
    // A source can be completed only once; a later attempt throws and names the state it already
    // has.
    EXPECT_THAT([&] { first.SetCanceled(); },
        ThrowsMessage<InvalidOperationException>("Cannot Cancel. Status already: RanToCompletion"));
    EXPECT_EQ(TaskExtensions::Unwrap(Tasks::FromResult(first.Task())).Result(), 1);
}

TEST_F(SdkTaskTest, AnErrorTravelsDownAChainAsItself)
{
    const ExceptionPtr error = FormatException("bad");
    const Task<> chain = Tasks::CompletedTask()
                             .Callback([&] { error.rethrow(); })
                             .CallbackOrForwardErrors([] { ADD_FAILURE(); })
                             .CallbackOrForwardErrors([] { return Tasks::CompletedTask(); });
    // The error has passed through two skipped callbacks and is still the direct inner exception,
    // so forwarding adds no further layers.
    EXPECT_EQ(chain.Exception().InnerException(), error);
    EXPECT_EQ(chain.Exception().Message(), "Something went wrong (bad)");
    EXPECT_THROW(chain.Wait(0), AggregateException);
    // A callback that returns an empty task leads to a faulted task, not to one that waits
    // forever.
    EXPECT_TRUE(Tasks::CompletedTask().Callback([] { return Task<>(); }).IsFaulted());

    // Switched on only now, because tracing puts an extra exception around the original and the
    // identity check above would fail.
    QTaskExtensions::SetEnableCallbackException(true);
    const Task<> traced = Tasks::FromException(error).CallbackOrForwardErrors([] {}).CallbackOrForwardErrors([] {});
    EXPECT_THAT(firstInnerError(traced).Message(), StartsWith("Callback trace:\n\t"));
    EXPECT_EQ(firstInnerError(traced).InnerException(), error);
}

TEST_F(SdkTaskTest, OnlyUnreadFaultsAreAnnounced)
{
    int announced = 0;
    // Declared after the counter and therefore destroyed before it, as the handler refers to the
    // counter.
    const Subscription listening = TaskScheduler::UnobservedTaskException.subscribe([&](const auto&) { ++announced; });
    Tasks::FromException(Exception("read")).Exception();
    // Passing the error on counts as reading it for the first task. The unread task at the end of
    // the chain makes the single announcement.
    Tasks::FromException(Exception("passed on")).CallbackOrForwardErrors([] {});
    EXPECT_EQ(announced, 1);
}

TEST_F(SdkTaskTest, AFailedResultIsLoggedAndEndsTheChain)
{
    expectError("Task 'login' has completed, but with unsuccessful result.");
    const auto result =
        Result<int, Trouble>::Error(Trouble::Offline, {}, Result<>::Error(nullptr, "below").ErrorInfo());
    // With no message given, the error's name is used instead. Printing the result does not count
    // as checking its error, as the next line shows.
    EXPECT_EQ(result.ToString(), "Error: Error=Offline, Message=Offline.  Inner Error: \nError=, Message=below.");
    EXPECT_FALSE(result.IsErrorChecked());

    // The callback's task would never complete, so a finished task with the value false shows that
    // the callback was not run. The checked mark also appears on the original result, so it is
    // shared with the one inside the task.
    const Task<bool> ran = Tasks::FromResult(result).CallbackOrLogIfUnsuccessful(
        Logger::named("test"), "login", [] { return TaskCompletionSource().Task(); });
    EXPECT_FALSE(ran.Result());
    EXPECT_TRUE(result.IsErrorChecked());
    EXPECT_EQ(result.ErrorInfo()->Error, Trouble::Offline);
}

TEST_F(SdkTaskTest, ATargetKeepsWhatTheCallbackGaveIt)
{
    const TaskCompletionSource<int> target;
    // The callback completes the target with 1 itself; the returned 2 comes too late and is
    // dropped without an exception.
    Tasks::CompletedTask().CallbackOrForwardErrors(target, [&] {
        target.SetResult(1);
        return 2;
    });
    EXPECT_EQ(target.Task().Result(), 1);

    const TaskCompletionSource<std::string> otherType;
    // The source holds a number and the target text. The target still completes, with a default
    // value instead of a fault.
    otherType.MarshalResults(target.Task());
    EXPECT_EQ(otherType.Task().Result(), "");
}

TEST_F(SdkTaskTest, Combinators)
{
    const TaskCompletionSource<int> late;
    const std::vector tasks{late.Task(), Tasks::FromResult(2), Tasks::FromResult(3)};
    const auto all = Tasks::WhenAll(tasks);
    // The outer Result is the winning task and the inner one its value. The first completed task
    // in the list wins, here the one with 2.
    EXPECT_EQ(Tasks::WhenAny(tasks).Result().Result(), 2);
    late.SetResult(1);
    // Results keep the order of the tasks, not of their completion: the 1 arrived last but stands
    // first.
    EXPECT_THAT(all.Result(), ElementsAre(1, 2, 3));

    const TaskCompletionSource canceled;
    canceled.SetCanceled();
    const ExceptionPtr error = Exception("leaf");
    EXPECT_TRUE(Tasks::WhenAll({canceled.Task(), all}).IsCanceled());
    // A fault outweighs a cancellation, so the error is not hidden by the cancelled task next to
    // it.
    EXPECT_EQ(firstInnerError(Tasks::WhenAll({canceled.Task(), Tasks::FromException(error)})), error);
}

TEST_F(SdkTaskTest, ATypedWhenAnyLogsAnUnsuccessfulWinnerBeforePassingItsErrorOn)
{
    EXPECT_EQ(Tasks::TaskWhenAnyCast<int>(Tasks::FromResult(Task<>(Tasks::FromResult(4)))).Result(), 4);
    EXPECT_EQ(timesLogged("TaskWhenAnyCastMethod"), 0);

    expectError("Task.TaskWhenAnyCastMethod() was faulted or canceled.");
    const TaskCompletionSource<Task<>> faulted;
    faulted.SetException(Exception("lost"));
    // The exception comes out of the call itself and not from a returned task, so callers have to
    // guard the call.
    EXPECT_ANY_THROW(Tasks::TaskWhenAnyCast<int>(faulted.Task()));
    const TaskCompletionSource<Task<>> canceled;
    canceled.SetCanceled();
    EXPECT_ANY_THROW(Tasks::TaskWhenAnyCast<int>(canceled.Task()));
    EXPECT_EQ(timesLogged("[sdk.Task<void>] ERROR: Task.TaskWhenAnyCastMethod() was faulted or canceled."), 2);
}

TEST_F(SdkTaskTest, ALockRunsOneAtATimeAndSurvivesAThrowingCreator)
{
    TaskLock lock;
    const TaskCompletionSource gate;
    lock.Lock([&] { return gate.Task(); });
    // The creator throws before there is a task to wait for. The lock must turn that into a
    // faulted task and move on, or the third entry would never run.
    const Task<> thrown = lock.Lock([]() -> Task<> { throw Exception("no task"); });
    const Task<int> last = lock.Lock([] { return Tasks::FromResult(3); });
    EXPECT_FALSE(last.IsCompleted());
    // Opening the gate runs both waiting entries inline, so their outcome can be read at once.
    gate.SetResult(true);
    EXPECT_TRUE(thrown.IsFaulted());
    EXPECT_EQ(last.Result(), 3);
}

// Delay takes milliseconds and CallbackWithTimeout takes seconds, so 500 and 0.5f are the same
// span.
TEST_F(SdkTaskTest, DelaysAndTimeoutsGoByTheEngineClock)
{
    const CancellationTokenSource cancel;
    const Task<> canceled = Tasks::Delay(500, cancel.Token());
    const Task<> delay = Tasks::Delay(500);
    const TaskCompletionSource<int> slow;
    std::vector<bool> timedOut;
    const auto note = [&](const Task<int>&, bool isLate) { timedOut.push_back(isLate); };
    // At 0.6 seconds the limit of 0.5 has passed but the limit of 5 has not, so the result set
    // then reaches only the second callback in time.
    const Task<> tooShort = slow.Task().CallbackWithTimeout(note, 0.5f);
    const Task<> longEnough = slow.Task().CallbackWithTimeout(note, 5);
    const auto limited = slow.Task().Timeout(platform::TimeSpan::fromSeconds(5));

    cancel.Cancel();
    EXPECT_TRUE(canceled.IsCanceled());
    seconds(0.4);
    EXPECT_FALSE(delay.Wait(0));
    seconds(0.2);
    EXPECT_TRUE(delay.IsCompleted());
    slow.SetResult(7);
    // Runs past the 5 second limits. A timer that still fired after the result would add a third
    // entry to timedOut.
    seconds(6);
    EXPECT_THAT(timedOut, ElementsAre(true, false));
    // The task is cancelled even though its callback ran and was told about the timeout.
    EXPECT_TRUE(tooShort.IsCanceled());
    EXPECT_EQ(longEnough.Status(), TaskStatus::RanToCompletion);
    EXPECT_EQ(limited.Result().Result(), 7);
    EXPECT_THROW(Tasks::Delay(-2), ArgumentOutOfRangeException);
}

TEST_F(SdkTaskTest, AnEngineRoutineThatThrowsFaultsItsTask)
{
    // The lambda captures nothing on purpose: it is destroyed at the end of this statement while
    // the coroutine lives on, so captures would dangle.
    const Task<> task = QTaskExtensions::RunEngineCoroutine([]() -> Coroutine {
        co_yield platform::WaitSeconds{100};
        throw FormatException("late");
    }());
    frames(3);
    EXPECT_FALSE(task.IsCompleted());
    // Pumping resumes the routine without waiting out its 100 seconds, which three ordinary frames
    // did not do.
    QTaskExtensions::PumpEngineCoroutines();
    EXPECT_EQ(firstInnerError(task).typeName(), "FormatException");
}

TEST_F(SdkTaskTest, ANewEngineInheritsNoPendingWork)
{
    const auto run = [](Task<> work) { return TaskUtil::RunExclusively([work] { return work; }); };
    const auto captured = std::make_shared<int>();
    // The delay keeps the exclusive slot busy, and the callback holds a second reference to
    // captured for as long as it is pending.
    run(Tasks::Delay(1000)).Callback([captured] {});
    EXPECT_FALSE(run(Tasks::CompletedTask()).IsCompleted());

    restartEngine();
    // A count of 1 means the pending callback was destroyed along with its copy. The slot is free
    // again as well, so new work completes at once.
    EXPECT_EQ(captured.use_count(), 1);
    EXPECT_TRUE(run(Tasks::CompletedTask()).IsCompleted());
}

} // namespace
} // namespace sdk
