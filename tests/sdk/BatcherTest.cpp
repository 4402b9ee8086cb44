/*
 * Drives a batcher of characters through time and records what it sends and drops. The send
 * callback stores the jobs and the completion, so each test decides when a batch ends and whether
 * it is retried.
 */
#include "sdk/batching/Batcher.h"

#include "sdk/engine/EngineThreadDispatcher.h"
#include "tests/support/SceneTest.h"

#include <gmock/gmock.h>

namespace sdk {
namespace {

using testing::ElementsAre;

class SdkBatcherTest : public casino::SceneTest {
public:
    SdkBatcherTest()
    {
        batcher->OnJobDropped.add([this](const auto& drop) { dropped.push_back(drop.Job + toString(drop)); });
    }

    static std::string toString(const JobDroppedEventArgs<char>& drop)
    {
        return " " + platform::enumName(drop.Cause) + drop.CancelReason;
    }

    EngineThreadDispatcher dispatcher;
    std::shared_ptr<IHeartBeat> heartBeat = dispatcher.GenerateHeartBeat();
    std::vector<std::string> sent;
    std::vector<std::string> dropped;
    std::function<void(BatchRetryType)> complete;
    std::optional<Batcher<char>> batcher{std::in_place, *heartBeat,
        [this](const std::vector<char>& jobs, std::function<void(BatchRetryType)> completion) {
            sent.emplace_back(jobs.begin(), jobs.end());
            complete = completion;
        },
        std::make_shared<BatcherSettings>(4, 1, 3, 5.0f, 1)};
};

TEST_F(SdkBatcherTest, KeepsToItsLimitsAndItsInterval)
{
    // The right side is evaluated before the assignment, so it still sees the real job. The 'x'
    // has no effect: the second batch goes out as "e".
    batcher->OnBeforeBatch.add([](auto& batch) { batch.Jobs[0] = {'x', batch.Jobs[0].Job == 'b', "!"}; });
    // Five jobs exceed the queue's four places, so the oldest, 'a', is dropped. The first batch
    // takes b, c and d.
    batcher->Add({'a', 'b', 'c', 'd', 'e'});
    seconds(1);
    complete(BatchRetryType::None);
    seconds(3.5);
    EXPECT_THAT(sent, ElementsAre("cd"));
    seconds(1);
    EXPECT_THAT(sent, ElementsAre("cd", "e"));
    EXPECT_THAT(dropped, ElementsAre("a QueueSizeExceeded", "b Canceled!"));

    // The stored completion outlives the batcher, and calling it then must be harmless.
    batcher.reset();
    complete(BatchRetryType::CountedRetry);
}

TEST_F(SdkBatcherTest, OnlyCountedRetriesRunOut)
{
    using enum BatchRetryType;
    batcher->Add('a');
    // One counted retry is allowed and the second drops the job; uncounted ones use nothing up.
    for (const BatchRetryType retry : {UncountedRetry, CountedRetry, UncountedRetry, CountedRetry}) {
        EXPECT_EQ(batcher->QueuedJobs(), 1);
        batcher->SendBatchImmediately();
        complete(retry);
    }
    EXPECT_THAT(dropped, ElementsAre("a MaxRetriesReached"));
}

} // namespace
} // namespace sdk
