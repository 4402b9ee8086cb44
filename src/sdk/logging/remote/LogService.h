#pragma once

#include "sdk/logging/remote/ILogService.h"

namespace sdk {
class IDeviceInfoDetector;
class IServiceClient;
struct ServicesSettings;
} // namespace sdk

namespace sdk::remotelog {

struct QueuedLogResultEventArgs {
    LogBatchResult Result;
};

/// Posts entries and metrics to the log endpoints, holding them back until the user is authenticated. Make it with
/// std::make_shared.
class LogService : public LogServiceBase, public std::enable_shared_from_this<LogService> {
public:
    LogService(std::shared_ptr<IServiceClient> serviceClient, std::shared_ptr<ServicesSettings> settings,
        std::shared_ptr<IDeviceInfoDetector> deviceInfoDetector);

    Task<Result<>> Log(const std::string& level, const StringMap& entry) override;
    Task<LogBatchResult> Log(const std::vector<LogEntry>& entries) override;
    Task<Result<>> LogPerformance(const MetricPtr& metric) override;
    Task<LogBatchResult> LogPerformance(const std::vector<MetricPtr>& metrics) override;
    void Dispose() override {}

    /// Posts without authentication too.
    bool QueuesDisabled = false;

    /// The outcome of each batch that had been held back.
    Signal<const QueuedLogResultEventArgs&> QueuedLogResultsReceived;

private:
    /// Whether payloads must wait. If so, it sees that they go out at the login.
    bool holdsBack();
    void OnSessionIsSet();
    void announce(const Task<LogBatchResult>& flushed);
    std::string metricPath(std::string_view format, const std::string& metric = {}) const;
    Task<Result<>> postOne(const std::string& path, const JsonObject& body);
    Task<LogBatchResult> postBatch(const std::string& path, JsonList items);

    std::shared_ptr<IServiceClient> serviceClient;
    std::shared_ptr<ServicesSettings> settings;
    std::shared_ptr<IDeviceInfoDetector> deviceInfoDetector;
    Subscription listener;
    platform::List<LogEntry> queuedLogEntries;
    platform::List<MetricPtr> queuedPerformanceMetrics;
};

} // namespace sdk::remotelog
