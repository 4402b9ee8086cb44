/*
 * Measures when a retry helper makes its attempts, using real elapsed time. The fixture's attempt
 * function notes its start and fails a chosen number of times, and the tests compare the noted
 * starts with the expected waits. Because the attempts are counted by those notes, a test that
 * runs a second helper must clear them first.
 */
#include "sdk/iap/RetryHelper.h"
#include "sdk/util/TimeUtil.h"
#include "tests/support/SceneTest.h"

#include <gmock/gmock.h>

namespace iap {
namespace {

using testing::ElementsAre;
using Outcome = sdk::Result<int, std::string>;

class RetryHelperTest : public casino::SceneTest {
public:
    /// Fails until `failures` attempts have been made, noting when each began.
    std::shared_ptr<RetryHelper<Outcome>> helper(int maxRetries, int failures, double capSeconds = 60)
    {
        return std::make_shared<RetryHelper<Outcome>>(
            [this, failures] {
                starts.push_back((sdk::TimeUtil::wallClock() - begun).totalSeconds());
                // The current attempt is already in the list, so with `failures` 2 the first and
                // second fail and the third gives 7.
                const bool fail = static_cast<int>(starts.size()) <= failures;
                return sdk::Tasks::FromResult(fail ? Outcome::Error("busy") : Outcome::Success(7));
            },
            "iap.Test.attempt", maxRetries, platform::TimeSpan::fromSeconds(1), 2.0,
            platform::TimeSpan::fromSeconds(capSeconds));
    }

    Outcome finish(const sdk::Task<Outcome>& task)
    {
        EXPECT_TRUE(runUntil([&] { return task.IsCompleted(); }, 120));
        return task.Result();
    }

    // Frames make attempts start slightly late, and rounding to whole seconds absorbs that.
    std::vector<long> whole() const
    {
        std::vector<long> rounded;
        for (double start : starts)
            rounded.push_back(std::lround(start));
        return rounded;
    }

    platform::DateTime begun = sdk::TimeUtil::wallClock();
    std::vector<double> starts;
};

TEST_F(RetryHelperTest, WaitsLongerEachTimeUpToTheCap)
{
    // Five retries after the first attempt make six starts. Doubling would make the fourth wait 8
    // seconds, but the cap holds it at 5.
    const Outcome outcome = finish(helper(5, 10, 5)->RunTask());
    EXPECT_EQ(outcome.ErrorInfo()->Error, "busy");
    // Waits of 1, 2, 4, 5 and 5 seconds.
    EXPECT_THAT(whole(), ElementsAre(0, 1, 3, 7, 12, 17));
}

TEST_F(RetryHelperTest, StopsAtTheFirstSuccessOrWithoutRetries)
{
    EXPECT_EQ(finish(helper(3, 2)->RunTask()).SuccessValue(), 7);
    EXPECT_THAT(whole(), ElementsAre(0, 1, 3));

    // With the three old starts left in place, the next attempt would count as the fourth and
    // succeed, where this case needs a failure.
    starts.clear();
    begun = sdk::TimeUtil::wallClock();
    EXPECT_FALSE(finish(helper(0, 1)->RunTask()).IsSuccessful());
    EXPECT_EQ(starts.size(), 1u);
}

TEST_F(RetryHelperTest, AForcedRetryCutsTheWaitShort)
{
    const auto retrying = helper(3, 1, 60);
    const auto task = retrying->RunTask();
    // Gives the first attempt time to fail and the wait to begin, so that there is a wait to cut
    // short.
    frames(2);
    retrying->ForceRetryNow();
    EXPECT_EQ(finish(task).SuccessValue(), 7);
    ASSERT_EQ(starts.size(), 2u);
    // Unforced, the second attempt would start about one second in.
    EXPECT_LT(starts[1], 0.5);
}

} // namespace
} // namespace iap
