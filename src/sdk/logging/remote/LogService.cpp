/*
 * Turns log entries and metrics into JSON posts, and the replies into results. Each public method
 * first asks holdsBack: without a user login the payload joins a queue and the caller gets an
 * early success. OnSessionIsSet later sends each queue through the same public batch methods,
 * which now post, and announce raises the outcomes as events. Replies pass through toResult for
 * single posts and toBatchResult for batches.
 */
#include "sdk/logging/remote/LogService.h"

#include "sdk/json/CollectionsUtil.h"
#include "sdk/json/Json.h"
#include "sdk/services/IDeviceInfoDetector.h"
#include "sdk/services/IServiceClient.h"
#include "sdk/services/ServiceSession.h"
#include "sdk/services/ServicesSettings.h"
#include "sdk/util/WeakCall.h"

#include <utility>

namespace sdk::remotelog {

using namespace CollectionsUtil;
using platform::formatText;

namespace {

using Reply = ServiceClientResult<JsonObject>;

std::string errorText(const JsonObject& error)
{
    constexpr auto none = "<none>";
    return formatText("Error: [ Category = {0}, Code = {1}, Details = {2}, Message = {3} ]",
        GetString(error, "category", none), GetInt(error, "code"), GetString(error, "details", none),
        GetString(error, "message", none));
}

/// The body of a failed call, when it is a JSON object.
std::optional<JsonObject> errorBody(const Reply& reply)
{
    // A body that cannot be parsed counts as no body, so the caller falls back to its general
    // message and still passes on the reply's ErrorInfo.
    try {
        return reply.Response ? ConvertValue<JsonObject>(Json::Deserialize(reply.Response->Text())) : std::nullopt;
    } catch (const std::exception&) {
        // An error page that begins with a digit, say.
        return std::nullopt;
    }
}

Result<> toResult(const Reply& reply)
{
    if (reply.IsSuccessful())
        return Result<>::Success();
    const std::optional<JsonObject> body = errorBody(reply);
    const std::string message = body ? errorText(GetDictionaryOrThrow(*body, "error_data")) : "Internal error.";
    return Result<>::Error(nullptr, message, reply.ErrorInfo());
}

// A status code of 0 means success. Any other code must come with "error_data", and a missing
// field throws.
Result<> toItemResult(const JsonObject& item)
{
    if (GetIntOrThrow(item, "status_code") == 0)
        return Result<>::Success();
    return Result<>::Error(nullptr, errorText(GetDictionaryOrThrow(item, "error_data")));
}

LogBatchResult toBatchResult(const Reply& reply)
{
    if (!reply.IsSuccessful()) {
        const std::optional<JsonObject> body = errorBody(reply);
        return {body ? errorText(*body) : "Internal error occurred.", reply.ErrorInfo()};
    }
    if (!reply.ResponseValue)
        return {"Internal error.", reply.ErrorInfo()};

    // One outcome for each element of "data", in the order of the reply; BatchedLogService matches
    // them to its jobs by position.
    std::vector<Result<>> entryResults;
    for (const JsonObject& item : GetListOrThrow<JsonObject>(*reply.ResponseValue, "data"))
        entryResults.push_back(toItemResult(item));
    return LogBatchResult(std::move(entryResults));
}

JsonObject with(JsonObject object, std::string_view key, const std::string& value)
{
    object.set(key, value);
    return object;
}

} // namespace

LogService::LogService(std::shared_ptr<IServiceClient> serviceClient, std::shared_ptr<ServicesSettings> settings,
    std::shared_ptr<IDeviceInfoDetector> deviceInfoDetector)
    : serviceClient(std::move(serviceClient))
    , settings(std::move(settings))
    , deviceInfoDetector(std::move(deviceInfoDetector))
{
}

Task<Result<>> LogService::Log(const std::string& level, const StringMap& entry)
{
    if (holdsBack()) {
        queuedLogEntries.push_back({level, entry});
        return Tasks::FromResult(Result<>::Success());
    }
    // A single entry carries its level in the path and not in the body.
    return postOne(formatText("log/v1/app/{0}/level/{1}", settings->QorvexAppId, level), convertTo<JsonObject>(entry));
}

Task<LogBatchResult> LogService::Log(const std::vector<LogEntry>& entries)
{
    if (holdsBack()) {
        queuedLogEntries.append(entries);
        return LogBatchResult::accepted(entries.size());
    }
    // One batch may mix levels, so each item carries its own "level" key beside the fields of its
    // entry.
    JsonList items;
    for (const LogEntry& entry : entries)
        items.push_back(with(convertTo<JsonObject>(entry.Entry), "level", entry.Level));
    return postBatch(formatText("log/v1/app/{0}/levels", settings->QorvexAppId), std::move(items));
}

Task<Result<>> LogService::LogPerformance(const MetricPtr& metric)
{
    if (holdsBack()) {
        // The metric itself is queued, not its JSON, so ToJson and the path are evaluated only
        // when it is posted after the login.
        queuedPerformanceMetrics.push_back(metric);
        return Tasks::FromResult(Result<>::Success());
    }
    return postOne(metricPath("log/v1/app/{0}/perf/sn/{1}/client/{2}/metric/{3}", metric->Metric()), metric->ToJson());
}

Task<LogBatchResult> LogService::LogPerformance(const std::vector<MetricPtr>& metrics)
{
    if (holdsBack()) {
        queuedPerformanceMetrics.append(metrics);
        return LogBatchResult::accepted(metrics.size());
    }
    JsonList items;
    for (const MetricPtr& metric : metrics)
        items.push_back(with(metric->ToJson(), "metric", metric->Metric()));
    return postBatch(metricPath("log/v1/app/{0}/perf/sn/{1}/client/{2}/metrics"), std::move(items));
}

bool LogService::holdsBack()
{
    if (serviceClient->HasUserAuth() || QueuesDisabled)
        return false;
    // The first payload held back subscribes, and later ones share that subscription.
    if (!listener)
        listener = serviceClient->Ready.subscribe([this] { OnSessionIsSet(); });
    return true;
}

void LogService::OnSessionIsSet()
{
    if (!serviceClient->HasUserAuth())
        return;

    // Ending the subscription lets holdsBack make a new one if the user's authentication is lost
    // later.
    listener.reset();
    // The exchange empties the queue before Log runs, so an entry queued again during the call
    // lands in a fresh queue and nothing is sent twice.
    if (!queuedLogEntries.empty())
        announce(Log(std::exchange(queuedLogEntries, {})));
    if (!queuedPerformanceMetrics.empty())
        announce(LogPerformance(std::exchange(queuedPerformanceMetrics, {})));
}

void LogService::announce(const Task<LogBatchResult>& flushed)
{
    flushed.CallbackOrForwardErrors(whileAlive(this, [this](const LogBatchResult& result) {
        // Marked as checked before the event is raised, since there may be no listener to look at
        // the result.
        result.PreventUncheckedError();
        QueuedLogResultsReceived.raise({result});
    }));
}

std::string LogService::metricPath(std::string_view format, const std::string& metric) const
{
    // Without a session the network part of the path is 0.
    const std::shared_ptr<ServiceSession> session = serviceClient->Session();
    const int network = session ? static_cast<int>(session->Snid) : 0;
    // With app 7, network 1, client 2 and metric "fps", the single form ends in
    // "app/7/perf/sn/1/client/2/metric/fps". The batch form has no {3}, so its empty metric goes
    // unused.
    return formatText(format, settings->QorvexAppId, network, static_cast<int>(deviceInfoDetector->ClientId()), metric);
}

Task<Result<>> LogService::postOne(const std::string& path, const JsonObject& body)
{
    return serviceClient->RequestJson(path, WebMethod::Post, body).CallbackOrForwardErrors(toResult);
}

Task<LogBatchResult> LogService::postBatch(const std::string& path, JsonList items)
{
    // An empty batch succeeds without a request.
    if (items.empty())
        return LogBatchResult::accepted(0);
    const JsonObject body{{"data", std::move(items)}};
    return serviceClient->RequestJson(path, WebMethod::Post, body).CallbackOrForwardErrors(toBatchResult);
}

} // namespace sdk::remotelog
