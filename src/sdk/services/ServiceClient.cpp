#include "sdk/services/ServiceClient.h"

#include "platform/base/Strings.h"
#include "sdk/logging/Logger.h"
#include "sdk/net/IWebClient.h"
#include "sdk/services/ServicesSettings.h"
#include "sdk/tasks/TaskExceptions.h"

#include <utility>

namespace sdk {

namespace {

using ClientLog = Log<ServiceClient>;

/// A call that is waiting for its reply.
struct PendingCall {
    void finish(const Task<WebResult>& web, bool timedOut) const
    {
        if (web.IsFaulted()) {
            const ExceptionPtr exception = firstInnerError(web);
            ClientLog::Info(exception, "Response #{1} - Service Call to {0} resulted in an exception.", path, number);
            source.SetException(exception);
        } else if (timedOut) {
            ClientLog::Info("Response #{1} - Service Call to {0} timed out.", path, number);
            source.SetResult({TransportError::Timeout, request, nullptr, {}, {}, true});
        } else if (web.IsCanceled()) {
            ClientLog::Info("Response #{1} - Service Call to {0} was canceled.", path, number);
            source.SetResult({TransportError::Unknown, request, nullptr, "Web request canceled.", {}, true});
        } else {
            source.SetResult(toReply(web.Result()));
        }
    }

    TextReply toReply(const WebResult& result) const
    {
        ClientLog::Info("Response #{2} - Service Call to {0} completed: {1}", path, result.Response, number);
        if (result.IsSuccessful()) {
            ClientLog::Trace("Response succeeded!");
            return {result.Response->Text(), request, result.Response};
        }
        ClientLog::Trace("Response failed!");
        // The transport's hint goes on, as it does for a timeout: a batch that a passing failure refuses is then
        // sent again rather than dropped, while a refusal for good is not retried.
        return {TransportError::InternalError, request, result.Response, "Web request error.", result.ErrorInfo(),
            result.IsRetryable};
    }

    std::string path;
    int number;
    std::shared_ptr<IWebRequest> request;
    TaskCompletionSource<TextReply> source;
};

std::string asCommandLine(IWebRequest& request)
{
    constexpr size_t roomBesideBody = 300;
    const std::optional<std::string> body = request.Text();

    std::string line;
    line.reserve((body ? body->size() : 0) + roomBesideBody);
    line += "curl -i -X " + platform::toUpper(toText(request.Method()));
    for (const auto& [name, value] : request.Headers())
        line += " -H '" + name + ":" + maskHeader(name, value) + "'";
    if (body)
        line += " -d \"" + platform::replaceAll(maskCredentials(*body), "\"", "\\\"") + "\"";
    return line + " " + maskCredentials(request.Url());
}

} // namespace

ServiceClient::ServiceClient(std::shared_ptr<IWebClient> webClient, std::shared_ptr<ServicesSettings> settings)
    : webClient(std::move(webClient))
    , settings(std::move(settings))
{
}

Task<TextReply> ServiceClient::DoRequest(
    const std::string& uri, WebMethod method, const Body& jsonStr, const SessionPtr& overrideSession)
{
    StringMap headers;
    if (AppSecret)
        headers = {{"app-id", settings->QorvexAppId}, {"auth-type", "app"}, {"app-secret", *AppSecret}};
    for (const auto& [name, value] : std::exchange(additionalHeaders, {}))
        headers.set(name, value);

    const SessionPtr caller = overrideSession ? overrideSession : Session();
    if (caller && caller->HasToken && !AppSecret)
        headers.set("Authorization", "token " + caller->Token);
    return DoSimpleRequest(uri, method, jsonStr, headers);
}

Task<TextReply> ServiceClient::DoSimpleRequest(
    const std::string& uri, WebMethod method, const Body& jsonStr, const StringMap& headers)
{
    const std::string path = uri.starts_with('/') ? uri.substr(1) : uri;
    const auto request = webClient->CreateRequest(method, settings->QorvexServiceUrl + path, jsonStr);
    request->Headers().set("Content-Type", "application/json");
    for (const auto& [name, value] : headers)
        request->Headers().set(name, value);

    const PendingCall call{path, currentRequestId++, request, {}};
    ClientLog::Info("Request #{2} - Service Call to {0}: {1}", path, request, call.number);
    ClientLog::Info("{0}", [&] { return asCommandLine(*request); });

    request->Send().CallbackWithTimeout(
        [call](const Task<WebResult>& web, bool timedOut) { call.finish(web, timedOut); }, settings->ServiceTimeout);
    return call.source.Task();
}

} // namespace sdk
