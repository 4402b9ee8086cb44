#include "sdk/net/EngineWebRequest.h"

#include "platform/base/Strings.h"
#include "platform/engine/Time.h"
#include "sdk/logging/Logger.h"
#include "sdk/net/LegacyWebRequestWrapper.h"
#include "sdk/net/Masking.h"
#include "sdk/tasks/TaskExceptions.h"

namespace sdk {

using platform::containsText;
using platform::formatText;

namespace {

using RequestLog = Log<EngineWebRequest>;

bool isWebAddress(const std::string& url)
{
    const std::string lower = platform::toLower(url);
    return lower.starts_with("http://") || lower.starts_with("https://");
}

} // namespace

EngineWebRequest::EngineWebRequest(IWebClient::Hook rewriteHook, const NetSettings& settings)
    : rewriteHook(std::move(rewriteHook))
    , maxRetries(settings.MaxInternalErrorRetries)
    , timeout(settings.DefaultTimeout)
    , progressTimeout(settings.DefaultProgressTimeout)
{
}

float EngineWebRequest::Age() const
{
    return platform::Time::realTime() - sentTime;
}

void EngineWebRequest::SetHoldCompletion(bool hold)
{
    holdCompletion = hold;
    if (request)
        request->HoldCompletion = hold;
}

float EngineWebRequest::Progress() const
{
    return request ? request->progress() : 0;
}

float EngineWebRequest::UploadProgress() const
{
    return request ? request->uploadProgress() : 0;
}

std::string EngineWebRequest::ToString() const
{
    std::string lines = bytes ? formatText("{0} {1}  Payload: {2}\n", method, maskedUrl(), maskCredentials(*bytes))
                              : formatText("{0} {1}\n", method, maskedUrl());
    for (const auto& [name, value] : headers)
        lines += formatText("request.header: {0} = {1}\n", name, maskHeader(name, value));
    return lines;
}

std::string EngineWebRequest::maskedUrl() const
{
    return maskCredentials(url);
}

Task<WebResult> EngineWebRequest::Send()
{
    RequestLog::Trace("Sending HTTP request.");
    sent = true;
    if (rewriteHook)
        rewriteHook(*this);

    const bool isPlainGet = !bytes && headers.empty() && method == WebMethod::Get;
    if (!isPlainGet && !headers.contains(HttpMethodOverrideHeader))
        headers.set(HttpMethodOverrideHeader, platform::toUpper(toText(method)));
    sentTime = platform::Time::realTime();
    askForEnvelope();
    OnRequestStarted.raise({std::nullopt, shared_from_this()});

    if (!isWebAddress(url)) {
        const WebResult refusal(
            shared_from_this(), nullptr, false, WebError::BadRequest, "Invalid URL: " + maskedUrl());
        OnError.raise({refusal, shared_from_this()});
        return Tasks::FromResult(refusal);
    }
    const Attempt first{.isPlainGet = isPlainGet, .retriesLeft = maxRetries};
    start(first);
    return first.source.Task();
}

void EngineWebRequest::askForEnvelope()
{
    // A failed transfer has no body, so the gateway is asked to answer 200 and wrap the real status.
    if (ApiGateway::serves(url) && !containsText(url, "$http-200"))
        url += std::string(containsText(url, "?") ? "&" : "?") + "$http-200=true";
}

void EngineWebRequest::start(Attempt attempt)
{
    const float remaining = timeout == 0 ? 0 : timeout - Age();
    if (timeout != 0 && remaining <= 0) {
        RequestLog::Info("Request timed out before it could be sent: {0}", maskedUrl());
        attempt.source.SetResult(timeoutFailure());
        return;
    }

    request = attempt.isPlainGet ? std::make_shared<LegacyWebRequestWrapper>(url)
                                 : std::make_shared<LegacyWebRequestWrapper>(url, bytes.value_or(""), headers);
    request->HoldCompletion = holdCompletion;
    request->ProgressTimeout = progressTimeout;
    attempt.transfer = request;
    const auto ended = [self = shared_from_this(), attempt](
                           const Task<bool>& run, bool timedOut) { self->attemptEnded(attempt, run, timedOut); };
    request->Run().CallbackWithTimeout(ended, remaining);
}

void EngineWebRequest::attemptEnded(const Attempt& attempt, const Task<bool>& run, bool timedOut)
{
    std::optional<WebResult> result;
    try {
        if (run.IsFaulted())
            firstInnerError(run).rethrow();
        result = outcomeOf(attempt, run, timedOut);
    } catch (const std::exception&) {
        attempt.source.SetException(ExceptionPtr::current());
    }
    if (!result)
        return;
    attempt.source.SetResult(*result);
    (result->PeekSuccessful() ? OnSuccess : OnError).raise({result, shared_from_this()});
}

std::optional<WebResult> EngineWebRequest::outcomeOf(const Attempt& attempt, const Task<bool>& run, bool timedOut)
{
    if (run.IsCanceled()) {
        RequestLog::Info("Request canceled for: {0}", maskedUrl());
        return retryableFailure(WebError::Canceled, "Request canceled.");
    }
    if (timedOut) {
        RequestLog::Info("Request timed out for: {0}", maskedUrl());
        return timeoutFailure();
    }
    if (!run.Result()) {
        RequestLog::Info("Request made no progress for {0} seconds and timeded out: {1}", progressTimeout, maskedUrl());
        return retryableFailure(WebError::ProgressTimeout,
            formatText("Request made no progress for {0} seconds and timed out.", progressTimeout));
    }
    if (IsRetryableLowLevelNetworkError(attempt.transfer->error()))
        return retryOrGiveUp(attempt);

    const WebResult result = GetResult(*attempt.transfer);
    RequestLog::Trace("Request to {0} finished, result: {1}", [this] { return maskedUrl(); }, result);
    return result;
}

std::optional<WebResult> EngineWebRequest::retryOrGiveUp(Attempt attempt)
{
    const std::string error = attempt.transfer->error();
    const bool willRetry = attempt.retriesLeft > 0;
    RequestLog::Info("Detected low-level network error, retries left: {0}", attempt.retriesLeft);
    if (error == ConnectionLost)
        OnConnectionLost.raise({std::nullopt, shared_from_this()});
    OnInternalWebError.raise({shared_from_this(), error, willRetry});
    request = nullptr;

    if (willRetry) {
        --attempt.retriesLeft;
        start(std::move(attempt));
        return std::nullopt;
    }
    RequestLog::Warn("Not retrying after low-level network error.");
    return retryableFailure(GetWebError(error), "Gave up retrying after low-level network error: " + error);
}

WebResult EngineWebRequest::retryableFailure(WebError error, std::string message)
{
    return {shared_from_this(), nullptr, true, error, std::move(message)};
}

WebResult EngineWebRequest::timeoutFailure()
{
    return retryableFailure(WebError::Timeout, formatText("Request timed out after {0} seconds.", timeout));
}

} // namespace sdk
