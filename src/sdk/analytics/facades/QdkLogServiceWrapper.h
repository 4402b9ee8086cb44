#pragma once

#include "sdk/analytics/facades/ExternalFacades.h"
#include "sdk/logging/remote/ILogService.h"

namespace sdk::facades {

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
    void StartBatch() override { mBatchMode = true; }
    void EndBatch() override;

private:
    void LogMetric(const std::string& name, const LogBuilderBase& builder, const JsonObject& ownEntries);

    std::shared_ptr<remotelog::ILogService> mLogService;
    bool mBatchMode = false;
    std::vector<remotelog::MetricPtr> mPerformanceMetricsList;
};

} // namespace sdk::facades
