/*
 * Turns log entries into metrics and sends them to the remote log service. Each Log method copies
 * its builder into a metric of the matching kind and hands it to LogMetric, which sends it at once
 * or, between StartBatch and EndBatch, queues it. Errors of the calls are discarded, so callers
 * never learn of a failed report.
 */
#include "sdk/analytics/facades/QdkLogServiceWrapper.h"

#include "sdk/services/ServiceUtils.h"

namespace sdk::facades::Implementations {

// These five values are handed over whether set or not, unlike the four optional ones below.
QdkLogServiceWrapper::LogMetricBase::LogMetricBase(std::string metricName, const LogBuilderBase& builder)
    : mMetricName(std::move(metricName))
    , mJsonDictionary{{"category", builder.Category}, {"gamePhase", builder.GamePhase},
          {"appVersion", builder.AppVersion}, {"memUsageMB", builder.MemoryUsageMB}, {"sessionId", builder.SessionId}}
{
    // Tests whether the optional holds a value, not the value itself: a deviceMemoryMB of 0 is
    // still written, an unset one leaves no key.
    const auto addIfSet = [&](const char* key, const auto& value) {
        if (value)
            mJsonDictionary.set(key, JsonValue(*value));
    };
    addIfSet("deviceModel", builder.DeviceModel);
    addIfSet("clientId", builder.ClientId);
    addIfSet("deviceMemoryMB", builder.DeviceMemoryMB);
    addIfSet("carrierName", builder.CarrierName);
}

QdkLogServiceWrapper::LogPerformanceMetric::LogPerformanceMetric(const LogPerformanceBuilder& builder)
    : LogMetricBase("analytics_performance", builder)
{
    mJsonDictionary.set("frameTime", builder.FrameTime);
    mJsonDictionary.set("numberOfSamples", builder.NumberOfSamples);
}

QdkLogServiceWrapper::LogLoadTimeMetric::LogLoadTimeMetric(const LogLoadTimeBuilder& builder)
    : LogMetricBase("analytics_load_time", builder)
{
    mJsonDictionary.set("loadTime", builder.LoadTime);
}

QdkLogServiceWrapper::LogCrashMetric::LogCrashMetric(const LogCrashBuilder& builder)
    : LogMetricBase("analytics_crash", builder)
{
    // Goes in without the addIfSet check, even when there is no crash text.
    mJsonDictionary.set("crashInfo", builder.CrashInfo);
    mJsonDictionary.set("sessionDuration", builder.SessionDuration);
}

void QdkLogServiceWrapper::LogPerformance(const LogPerformanceBuilder& builder)
{
    LogMetric(std::make_shared<LogPerformanceMetric>(builder));
}

void QdkLogServiceWrapper::LogLoadTime(const LogLoadTimeBuilder& builder)
{
    LogMetric(std::make_shared<LogLoadTimeMetric>(builder));
}

void QdkLogServiceWrapper::LogCrash(const LogCrashBuilder& builder)
{
    LogMetric(std::make_shared<LogCrashMetric>(builder));
}

// Leaves batch mode before sending, so later entries go out singly again. The exchange empties the
// queue as it hands the metrics over, so none is sent twice. An empty batch makes no call.
void QdkLogServiceWrapper::EndBatch()
{
    mBatchMode = false;
    if (!mPerformanceMetricsList.empty())
        ServiceUtils::DiscardErrors(mLogService->LogPerformance(std::exchange(mPerformanceMetricsList, {})));
}

// Three entries logged inside a batch end in one call, three outside it in three.
void QdkLogServiceWrapper::LogMetric(remotelog::MetricPtr metric)
{
    if (mBatchMode)
        mPerformanceMetricsList.push_back(std::move(metric));
    else
        ServiceUtils::DiscardErrors(mLogService->LogPerformance(metric));
}

} // namespace sdk::facades::Implementations
