#pragma once

#include "platform/base/TimeSpan.h"
#include "sdk/logging/Logger.h"
#include "sdk/tasks/Delay.h"
#include "sdk/tasks/TaskExceptions.h"
#include "sdk/util/Result.h"

#include <functional>
#include <memory>

namespace iap {

/// Names the library's retry loops in the log.
class RetryHelperLog {};

/// Repeats an attempt until its result succeeds, it is cancelled or the retries run out, waiting longer each time.
/// T is a Result. Made with std::make_shared, then RunTask once.
template <typename T>
class RetryHelper : public std::enable_shared_from_this<RetryHelper<T>> {
public:
    using Attempt = std::function<sdk::Task<T>()>;

    /// The attempt's name, such as "iap.CatalogService.CreateRequestAndSend", is what the log shows of it.
    RetryHelper(Attempt task, std::string taskName, int maxRetries, platform::TimeSpan initialDelay,
        double retryIntervalMultiplier, platform::TimeSpan maxRetryDelay, sdk::Logger* log = nullptr)
        : task(std::move(task))
        , taskName(std::move(taskName))
        , maxRetries(maxRetries)
        , initialDelay(initialDelay)
        , retryIntervalMultiplier(retryIntervalMultiplier)
        , maxRetryDelay(maxRetryDelay)
        , log(log ? *log : sdk::Log<RetryHelperLog>::Instance())
    {
    }

    /// Ends with the outcome of the last attempt.
    sdk::Task<T> RunTask()
    {
        start(0, initialDelay);
        return outcome.Task();
    }

    /// Cuts the running wait short; between waits it does nothing.
    void ForceRetryNow()
    {
        if (retryDelayCancellationSource)
            retryDelayCancellationSource->Cancel();
    }

private:
    void start(int attempt, platform::TimeSpan wait)
    {
        const auto self = this->shared_from_this();
        task().Callback([self, attempt, wait](const sdk::Task<T>& ended) { self->examine(ended, attempt, wait); });
    }

    void examine(const sdk::Task<T>& ended, int attempt, platform::TimeSpan wait)
    {
        const bool succeeded = ended.Status() == sdk::TaskStatus::RanToCompletion && ended.Result().IsSuccessful();
        if (attempt >= maxRetries || ended.IsCanceled() || succeeded) {
            outcome.MarshalResults(ended);
            return;
        }
        if (ended.IsFaulted()) {
            log.Warn(
                "{0}: Faulted, will retry in {1} seconds.", sdk::firstInnerError(ended), taskName, wait.totalSeconds());
        } else {
            log.Warn("{0}: Failed, will retry in {1} seconds.  Error: {2}", taskName, wait.totalSeconds(),
                ended.Result().ErrorInfo());
        }

        const sdk::CancellationTokenSource waiting;
        retryDelayCancellationSource = waiting;
        const auto self = this->shared_from_this();
        sdk::Tasks::Delay(wait, waiting.Token()).Callback([self, attempt, wait] {
            self->retryDelayCancellationSource.reset();
            self->log.Info("{0}: retrying number {1} with delay time of {2}", self->taskName, attempt + 1, wait);
            self->start(attempt + 1, self->nextWait(wait));
        });
    }

    platform::TimeSpan nextWait(platform::TimeSpan wait) const
    {
        const auto grown = platform::TimeSpan::fromTicks(
            static_cast<int64_t>(static_cast<double>(wait.ticks()) * retryIntervalMultiplier));
        return grown >= maxRetryDelay ? maxRetryDelay : grown;
    }

    Attempt task;
    std::string taskName;
    int maxRetries;
    platform::TimeSpan initialDelay;
    double retryIntervalMultiplier;
    platform::TimeSpan maxRetryDelay;
    sdk::Logger& log;
    std::optional<sdk::CancellationTokenSource> retryDelayCancellationSource;
    sdk::TaskCompletionSource<T> outcome;
};

} // namespace iap
