/*
 * Checks the two dispatchers: one runs actions, timers and heart beats as engine frames pass, the
 * other on a worker thread of its own. Stored preferences are tested alongside. The engine tests
 * step frames by hand, while the worker tests block on real threads.
 */
#include "sdk/engine/EnginePreferences.h"
#include "sdk/engine/EngineThreadDispatcher.h"
#include "sdk/tasks/Combinators.h"
#include "sdk/threads/SingleThreadDispatcher.h"
#include "sdk/util/Exception.h"
#include "tests/support/SceneTest.h"

#include <latch>

namespace sdk {
namespace {

using SdkDispatcherTest = casino::SceneTest;

TEST_F(SdkDispatcherTest, PostedActionsRunNextFrameAndOneThatThrowsStrandsNone)
{
    expectError("threw an exception");
    allowError("broken");
    EngineThreadDispatcher dispatcher;
    std::string story;
    std::jthread([&] {
        // The nested Invoke already runs on the engine thread and acts at once. Had it joined the
        // back of the queue, the story would read "ba".
        dispatcher.Invoke([&] { dispatcher.Invoke([&] { story += "a"; }); });
        dispatcher.Invoke([] { throw Exception("broken"); });
        dispatcher.Invoke([&] { story += "b"; });
    }).join();
    EXPECT_EQ(story, "");
    frames();
    EXPECT_EQ(story, "ab");
}

TEST_F(SdkDispatcherTest, EngineTimersAndHeartBeats)
{
    EngineThreadDispatcher dispatcher;
    int fired = 0;
    int beats = 0;
    const auto heartBeat = dispatcher.GenerateHeartBeat();
    heartBeat->HeartBeat.add([&] { ++beats; });
    const auto timer = dispatcher.StartTimer(2, [&] { ++fired; });
    dispatcher.StartTimer(1, [] { ADD_FAILURE(); })->Cancel();

    frames(60);
    // The five seconds count from the restart: nothing at 4.8, fired by 5.2. The first two-second
    // deadline passes in between without effect.
    timer->RestartWithTime(5);
    // Beats come once per frame, so the count stays at 60 although frames keep passing after this.
    heartBeat->Dispose();
    seconds(4.8);
    EXPECT_EQ(fired, 0);
    seconds(0.4);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(beats, 60);
}

TEST_F(SdkDispatcherTest, PreferencesKeepEveryBitOfALong)
{
    EnginePreferences().SetLong("big", INT64_MIN);
    EnginePreferences().SetString("word", "x");
    restartEngine();
    EXPECT_EQ(EnginePreferences().GetLong("big", 0), INT64_MIN);
    // The stored value is a string, so the read falls back to the given default.
    EXPECT_EQ(EnginePreferences().GetLong("word", 4), 4);
}

TEST(SdkThreadTest, TasksCompleteOnTheWorkerWhileContinuationsAreAdded)
{
    const auto worker = std::make_shared<SingleThreadDispatcher>(1);
    std::atomic<int> sum = 0;
    std::vector<Task<>> chains;
    for (int i = 1; i <= 200; ++i) {
        const TaskCompletionSource<int> source;
        // The source is captured by copy because the loop's own one dies with each pass. The
        // worker may set the result before or after the callback is attached, and both orders must
        // count.
        worker->Invoke([source, i] { source.SetResult(i); });
        chains.push_back(source.Task().CallbackOrForwardErrors([&](int value) { sum += value; }));
    }
    EXPECT_TRUE(Tasks::WhenAll(chains).Wait(60'000));
    // The numbers 1 to 200 add up to 200 * 201 / 2 = 20,100, so a lost or doubled callback changes
    // the sum.
    EXPECT_EQ(sum, 20'100);
}

TEST(SdkThreadTest, TimersFireOnTheWorkerAndNoneDelaysItsEnd)
{
    std::latch fired(2);
    std::once_flag firstBeat;
    const auto worker = std::make_shared<SingleThreadDispatcher>(10);
    worker->StartTimer(0.002f, [&] { fired.count_down(); });
    worker->StartTimer(3600, [] { ADD_FAILURE(); });
    const auto heartBeat = worker->GenerateHeartBeat();
    // Beats repeat, but the latch has just one count for them, and counting a latch below zero is
    // undefined; hence call_once.
    heartBeat->HeartBeat.add([&] { std::call_once(firstBeat, [&] { fired.count_down(); }); });
    EXPECT_THROW(worker->StartTimer(0.0001f, [] {}), ArgumentException);
    fired.wait();
    // The hour-long timer is still pending here, and WaitToFinish must return without waiting for
    // it.
    worker->Dispose();
    worker->WaitToFinish();
}

} // namespace
} // namespace sdk
