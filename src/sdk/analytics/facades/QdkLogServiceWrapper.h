/*
 * Declares the adapter from the log facade to the remote log service, along with the metric kinds
 * it produces. The base metric holds the name and the common values; each derived constructor adds
 * the fields of its own entry.
 */
#pragma once

#include "sdk/analytics/facades/ExternalFacades.h"
#include "sdk/logging/remote/ILogService.h"

namespace sdk::facades::Implementations {

/// Turns each log entry of the analytics service into a performance metric.
class QdkLogServiceWrapper : public LogServiceBase {
public:
    explicit QdkLogServiceWrapper(std::shared_ptr<remotelog::ILogService> logService)
        : mLogService(std::move(logService))
    {
    }

    void LogPerformance(const LogPerformanceBuilder& builder) override;
    void LogLoadTime(const LogLoadTimeBuilder& builder) override;
    void LogCrash(const LogCrashBuilder& builder) override;
    // Sets just the flag: metrics already queued stay queued, and a second call changes nothing.
    // Entries are held back until EndBatch.
    void StartBatch() override { mBatchMode = true; }
    void EndBatch() override;

    /// One metric: a copy of the entry's values, made when the entry is logged.
    class LogMetricBase : public remotelog::IPerformanceMetric {
    public:
        std::string Metric() const override { return mMetricName; }
        JsonObject ToJson() const override { return mJsonDictionary; }

    protected:
        // Protected, so that metrics are made through the derived kinds, each of which supplies
        // its own metric name.
        LogMetricBase(std::string metricName, const LogBuilderBase& builder);

        std::string mMetricName;
        JsonObject mJsonDictionary;
    };

    class LogPerformanceMetric : public LogMetricBase {
    public:
        explicit LogPerformanceMetric(const LogPerformanceBuilder& builder);
    };

    class LogLoadTimeMetric : public LogMetricBase {
    public:
        explicit LogLoadTimeMetric(const LogLoadTimeBuilder& builder);
    };

    class LogCrashMetric : public LogMetricBase {
    public:
        explicit LogCrashMetric(const LogCrashBuilder& builder);
    };

private:
    // The one way out for all three kinds of entry, and the place where batching is decided.
    void LogMetric(remotelog::MetricPtr metric);

    std::shared_ptr<remotelog::ILogService> mLogService;
    bool mBatchMode = false;
    // Filled only in batch mode and emptied by EndBatch; it holds load times and crashes as well
    // as performance entries.
    std::vector<remotelog::MetricPtr> mPerformanceMetricsList;
};

} // namespace sdk::facades::Implementations
