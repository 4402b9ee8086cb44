#pragma once

#include "sdk/logging/remote/IPerformanceMetric.h"
#include "sdk/tasks/Task.h"
#include "sdk/util/IDisposable.h"
#include "sdk/util/Result.h"

namespace sdk::remotelog {

struct LogEntry {
    /// The level as a word, such as "error".
    std::string Level;
    StringMap Entry;

    std::string ToString() const;
};

/// The outcome of a batch as a whole, and of each of its items.
class LogBatchResult : public Result<> {
public:
    explicit LogBatchResult(std::vector<Result<>> entryResults);
    LogBatchResult(std::string message, ErrorInfoPtr innerError, ExceptionPtr exception = {});

    /// A completed task in which every item has succeeded.
    static Task<LogBatchResult> accepted(size_t itemCount);

    std::vector<Result<>> EntryResults;
};

/// Takes log entries and performance metrics for the log endpoints. Main thread only.
class ILogService : public IDisposable {
public:
    virtual Task<Result<>> Log(const std::string& level, const StringMap& entry) = 0;
    virtual Task<LogBatchResult> Log(const std::vector<LogEntry>& entries) = 0;
    virtual Task<Result<>> LogPerformance(const MetricPtr& metric) = 0;
    virtual Task<LogBatchResult> LogPerformance(const std::vector<MetricPtr>& metrics) = 0;
};

using LogServiceBase = ILogService;

namespace Extensions {

/// Drops a batch's outcome without unchecked-error reports for its items.
void IgnoreErrors(const Task<LogBatchResult>& task);

} // namespace Extensions

} // namespace sdk::remotelog
