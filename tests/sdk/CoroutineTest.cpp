/*
 * Builds small coroutines that append to a shared story, so the text shows which of them resumed
 * and in what order. The runner advances them at once in Begin, when a task completes, or as
 * frames pass. Errors, timeouts and exclusive runs are checked through the same text.
 */
#include "sdk/coroutines/CoroutineExtensions.h"
#include "sdk/coroutines/EngineCoroutines.h"
#include "sdk/engine/EngineThreadDispatcher.h"
#include "tests/support/SceneTest.h"

#include <gmock/gmock.h>

namespace sdk {
namespace {

using namespace CoroutineExtensions;
using testing::HasSubstr;

class SdkCoroutineTest : public casino::SceneTest {
public:
    // The text is taken by value because the coroutine frame keeps its own copy; a reference to a
    // temporary argument would dangle by the time a later wait ends.
    Coroutine note(std::string text, Yielded wait)
    {
        co_yield wait;
        story += text;
    }

    Coroutine both(Yielded first, Yielded second)
    {
        co_yield first;
        co_yield second;
    }

    Coroutine exclusive(std::string text)
    {
        co_yield runner->Exclusive();
        co_yield note(text, platform::WaitSeconds{1});
    }

    static std::shared_ptr<Wait> after(float seconds) { return std::make_shared<Wait>(seconds); }

    std::shared_ptr<Coroutines> runner = std::make_shared<Coroutines>(
        std::make_shared<EngineThreadDispatcher>(), CoroutineAdapterList{EngineCoroutines::CreateAdapter()});
    std::string story;
};

TEST_F(SdkCoroutineTest, WaitsForChildrenTasksAndTheEngine)
{
    const TaskCompletionSource source;
    // "a" waits on a finished task and is written inside Begin, "b" follows within SetResult
    // without a frame passing, and "c" needs frames because it yields nullptr.
    const auto whole =
        runner->Begin(both(note("a", Tasks::CompletedTask()), both(note("b", source.Task()), note("c", nullptr))));
    EXPECT_EQ(story, "a");
    source.SetResult(true);
    EXPECT_EQ(story, "ab");
    frames(2);
    EXPECT_EQ(story, "abc");
    EXPECT_TRUE(whole->Executed());
}

TEST_F(SdkCoroutineTest, AnErrorClimbsUntilItsTypeIsCaught)
{
    const auto failing = [&] { return note("never", Tasks::FromException(FormatException("bad"))); };
    const auto wrongType = TryCatch<OverflowException>(failing(), [](const OverflowException&) { ADD_FAILURE(); });
    // The error passes the OverflowException handler, ends both() before its second yield, and is
    // caught here. The parent then resumes normally, so ", on we go" follows the message.
    const auto caught =
        TryCatch<FormatException>(both(wrongType, nullptr), [&](const Exception& e) { story += e.what(); });
    runner->Begin(note(", on we go", caught));
    EXPECT_EQ(story, "bad, on we go");

    std::string report;
    runner->UnhandledException.add(
        [&](const auto& args) { report = args.Exception.Message() + args.Stack.ToString(); });
    runner->Begin(note("never", std::string("junk")));
    EXPECT_THAT(report, HasSubstr("Unexpected object returned from custom coroutine: junk"));
    EXPECT_THAT(report, HasSubstr("SdkCoroutineTest::note"));
}

TEST_F(SdkCoroutineTest, AHandledTimeoutResumesTheParentOnce)
{
    // The timeout fires after one second and abandons the five-second wait. Time later runs to
    // seven seconds, past the end of that wait, so a stray resume would show up as "never" or a
    // second ", done".
    const auto slow = OnTimeout(both(note("never", after(5)), nullptr), 1, [&](const auto&) { story += "late"; });
    runner->Begin(note(", done", both(slow, after(2))));
    seconds(2);
    EXPECT_EQ(story, "late");
    seconds(5);
    EXPECT_EQ(story, "late, done");
}

TEST_F(SdkCoroutineTest, ExclusiveWaitsForTheEarlierRun)
{
    runner->Begin(exclusive("a"));
    // The second run starts its one-second wait only when the first has finished, at about one
    // second. Without exclusivity both letters would already be there at 1.5 seconds.
    runner->Begin(exclusive("b"));
    seconds(1.5);
    EXPECT_EQ(story, "a");
    seconds(1);
    EXPECT_EQ(story, "ab");
}

} // namespace
} // namespace sdk
