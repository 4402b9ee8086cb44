/*
 * Wraps any ILogService behind the same interface, so that callers need not know whether their
 * entries are batched. Entries and metrics have a batcher each, and each batcher calls back into
 * its own private Run method when a batch is due.
 */
#pragma once

#include "sdk/batching/Batcher.h"
#include "sdk/logging/remote/ILogService.h"

namespace sdk::remotelog {

/// Queues entries and metrics, and hands them to another log service in batches. Its own tasks succeed at once.
class BatchedLogService : public LogServiceBase {
public:
    BatchedLogService(std::shared_ptr<ILogService> service, IHeartBeat& heartBeat,
        std::shared_ptr<BatcherSettings> logSettings = {}, std::shared_ptr<BatcherSettings> performanceSettings = {});

    Task<Result<>> Log(const std::string& level, const StringMap& entry) override;
    Task<LogBatchResult> Log(const std::vector<LogEntry>& entries) override;
    Task<Result<>> LogPerformance(const MetricPtr& metric) override;
    Task<LogBatchResult> LogPerformance(const std::vector<MetricPtr>& metrics) override;
    void Dispose() override;

private:
    using Completion = std::function<void(bool retry)>;

    void RunLogJobs(const std::vector<LogEntry>& jobs, Completion callback);
    void RunPerformanceJobs(const std::vector<MetricPtr>& jobs, Completion callback);

    // Declared before the batchers, so it is constructed before them and destroyed after them.
    std::shared_ptr<ILogService> service;
    Batcher<LogEntry> logBatcher;
    Batcher<MetricPtr> performanceBatcher;
};

} // namespace sdk::remotelog
