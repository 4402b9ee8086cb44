/*
 * Accepts log entries and metrics into two batchers and answers each caller before anything is
 * sent. When a batcher releases a batch, it calls RunLogJobs or RunPerformanceJobs, which pass the
 * batch to the wrapped service and hand the resulting task to completeWhenSent. The real outcome
 * is then written to the log and returned to the batcher as a retry flag, so the callers of Log
 * and LogPerformance learn nothing of it.
 */
#include "sdk/logging/remote/BatchedLogService.h"

#include "sdk/logging/Logger.h"

namespace sdk::remotelog {

namespace {

using BatchLog = Log<BatchedLogService>;

/// Logs what went wrong with a sent batch, and tells whether it is worth sending again.
template <typename Job>
bool reportAndTellIfRetry(const Task<LogBatchResult>& sent, const std::vector<Job>& jobs)
{
    // A faulted or canceled task has no result to read, so both cases must leave before Result()
    // is called.
    if (sent.IsFaulted()) {
        BatchLog::Error(
            sent.Exception(), "Exception occurred while sending logs to the Log service.  Dropping log messages.");
        return false;
    }
    if (sent.IsCanceled()) {
        BatchLog::Warn("Sending logs to the Log service was canceled.");
        return false;
    }

    const LogBatchResult& result = sent.Result();
    // Only a refusal of the batch as a whole asks for a retry.
    if (!result.IsSuccessful()) {
        BatchLog::Error("Error while sending logs to the Log service: {0}", result.ErrorInfo());
        return true;
    }
    // Outcomes match jobs by position, and a job without one counts as failed: with three jobs and
    // two successful results, only jobs[2] is reported. The flag covers the whole batch, so failed
    // items alone do not ask for a retry.
    for (size_t i = 0; i < jobs.size(); ++i) {
        if (i >= result.EntryResults.size() || !result.EntryResults[i].IsSuccessful())
            BatchLog::Error("Log failed in batch; dropped.  {0}", jobs[i]);
    }
    return false;
}

template <typename Job>
void completeWhenSent(
    const Task<LogBatchResult>& task, const std::vector<Job>& jobs, std::function<void(bool)> callback)
{
    // The lambda keeps its own copies, because the task may complete after the referenced jobs are
    // gone.
    task.Callback([jobs, callback](const Task<LogBatchResult>& sent) { callback(reportAndTellIfRetry(sent, jobs)); });
}

} // namespace

// Both delegates hold a bare pointer to this object, so it has to stay at its address for as long
// as a batcher may run them.
BatchedLogService::BatchedLogService(std::shared_ptr<ILogService> service, IHeartBeat& heartBeat,
    std::shared_ptr<BatcherSettings> logSettings, std::shared_ptr<BatcherSettings> performanceSettings)
    : service(std::move(service))
    , logBatcher(heartBeat,
          Batcher<LogEntry>::RunJobRetryDelegate(std::bind_front(&BatchedLogService::RunLogJobs, this)),
          std::move(logSettings))
    , performanceBatcher(heartBeat,
          Batcher<MetricPtr>::RunJobRetryDelegate(std::bind_front(&BatchedLogService::RunPerformanceJobs, this)),
          std::move(performanceSettings))
{
}

Task<Result<>> BatchedLogService::Log(const std::string& level, const StringMap& entry)
{
    logBatcher.Add(LogEntry{level, entry});
    return Tasks::FromResult(Result<>::Success());
}

Task<LogBatchResult> BatchedLogService::Log(const std::vector<LogEntry>& entries)
{
    logBatcher.Add(entries);
    return LogBatchResult::accepted(entries.size());
}

Task<Result<>> BatchedLogService::LogPerformance(const MetricPtr& metric)
{
    performanceBatcher.Add(metric);
    return Tasks::FromResult(Result<>::Success());
}

Task<LogBatchResult> BatchedLogService::LogPerformance(const std::vector<MetricPtr>& metrics)
{
    performanceBatcher.Add(metrics);
    return LogBatchResult::accepted(metrics.size());
}

void BatchedLogService::Dispose()
{
    service->Dispose();
    logBatcher.Dispose();
    performanceBatcher.Dispose();
}

void BatchedLogService::RunLogJobs(const std::vector<LogEntry>& jobs, Completion callback)
{
    completeWhenSent(service->Log(jobs), jobs, std::move(callback));
}

void BatchedLogService::RunPerformanceJobs(const std::vector<MetricPtr>& jobs, Completion callback)
{
    completeWhenSent(service->LogPerformance(jobs), jobs, std::move(callback));
}

} // namespace sdk::remotelog
