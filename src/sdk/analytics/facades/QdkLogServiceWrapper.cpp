#include "sdk/analytics/facades/QdkLogServiceWrapper.h"

#include "sdk/services/ServiceUtils.h"

namespace sdk::facades {

namespace {

struct LogMetricBase : remotelog::IPerformanceMetric {
    std::string Metric() const override { return mMetricName; }
    JsonObject ToJson() const override { return mJsonDictionary; }

    std::string mMetricName;
    JsonObject mJsonDictionary;
};

JsonObject commonEntries(const LogBuilderBase& builder)
{
    JsonObject entries{{"category", builder.Category}, {"gamePhase", builder.GamePhase},
        {"appVersion", builder.AppVersion}, {"memUsageMB", builder.MemoryUsageMB}, {"sessionId", builder.SessionId}};
    const auto addIfSet = [&](const char* key, const auto& value) {
        if (value)
            entries.set(key, JsonValue(*value));
    };
    addIfSet("deviceModel", builder.DeviceModel);
    addIfSet("clientId", builder.ClientId);
    addIfSet("deviceMemoryMB", builder.DeviceMemoryMB);
    addIfSet("carrierName", builder.CarrierName);
    return entries;
}

} // namespace

void QdkLogServiceWrapper::LogPerformance(const LogPerformanceBuilder& builder)
{
    LogMetric("analytics_performance", builder,
        {{"frameTime", builder.FrameTime}, {"numberOfSamples", builder.NumberOfSamples}});
}

void QdkLogServiceWrapper::LogLoadTime(const LogLoadTimeBuilder& builder)
{
    LogMetric("analytics_load_time", builder, {{"loadTime", builder.LoadTime}});
}

void QdkLogServiceWrapper::LogCrash(const LogCrashBuilder& builder)
{
    LogMetric(
        "analytics_crash", builder, {{"crashInfo", builder.CrashInfo}, {"sessionDuration", builder.SessionDuration}});
}

void QdkLogServiceWrapper::EndBatch()
{
    mBatchMode = false;
    if (!mPerformanceMetricsList.empty())
        ServiceUtils::DiscardErrors(mLogService->LogPerformance(std::exchange(mPerformanceMetricsList, {})));
}

void QdkLogServiceWrapper::LogMetric(
    const std::string& name, const LogBuilderBase& builder, const JsonObject& ownEntries)
{
    const auto metric = std::make_shared<LogMetricBase>();
    metric->mMetricName = name;
    metric->mJsonDictionary = commonEntries(builder);
    for (const auto& [key, value] : ownEntries)
        metric->mJsonDictionary.set(key, value);
    if (mBatchMode)
        mPerformanceMetricsList.push_back(metric);
    else
        ServiceUtils::DiscardErrors(mLogService->LogPerformance(metric));
}

} // namespace sdk::facades
