/*
 * Watches one engine transfer and lets a host replace its response. Run starts a coroutine that
 * looks at the transfer once a frame until it is finished or has stalled, then answers with
 * whether it was finished. After FakeResponse, the error, text and headers come from the fake
 * values, while the raw progress still comes from the transfer.
 */
#include "sdk/net/LegacyWebRequestWrapper.h"

#include "platform/engine/Time.h"
#include "platform/net/WebRequest.h"
#include "sdk/coroutines/Coroutine.h"
#include "sdk/tasks/QTaskExtensions.h"

namespace sdk {

using platform::Time;
using platform::WebRequest;

LegacyWebRequestWrapper::LegacyWebRequestWrapper(const std::string& url)
    : legacyRequest(WebRequest::get(url))
    , lastProgressChangeTime(Time::realTime())
{
}

LegacyWebRequestWrapper::LegacyWebRequestWrapper(const std::string& url, std::string bytes, StringMap headers)
    : legacyRequest(WebRequest::send("POST", url, std::move(bytes), std::move(headers)))
    , lastProgressChangeTime(Time::realTime())
{
}

Task<bool> LegacyWebRequestWrapper::Run()
{
    const auto source = std::make_shared<TaskCompletionSource<>>();
    taskSource = source;
    const auto self = shared_from_this();
    // The answer is read after the loop has ended, so a transfer that finishes in the very frame
    // in which it would stall still counts as finished.
    return QTaskExtensions::RunEngineCoroutine(watch(self)).CallbackOrForwardErrors(*source, [self, source] {
        return self->isFinished();
    });
}

Coroutine LegacyWebRequestWrapper::watch(std::shared_ptr<LegacyWebRequestWrapper> wrapper)
{
    // A transfer held back by HoldCompletion is still subject to the stall test: its progress no
    // longer changes, so a set ProgressTimeout ends the wait with false.
    while (!wrapper->isFinished() && !wrapper->hasStalled()) {
        co_yield platform::endOfFrame;
        wrapper->noteProgress();
    }
}

bool LegacyWebRequestWrapper::isFinished() const
{
    return fakeResponse || (legacyRequest->isDone() && !HoldCompletion);
}

bool LegacyWebRequestWrapper::hasStalled() const
{
    // With a ProgressTimeout of 5 and the last change at 12, the transfer stalls from 17 on.
    return ProgressTimeout != 0 && Time::realTime() - lastProgressChangeTime >= ProgressTimeout;
}

void LegacyWebRequestWrapper::noteProgress()
{
    const float current = GetProgress();
    if (current == lastProgress)
        return;
    lastProgress = current;
    lastProgressChangeTime = Time::realTime();
}

std::string LegacyWebRequestWrapper::error() const
{
    return fakeResponse ? fakeError : legacyRequest->error();
}

std::string LegacyWebRequestWrapper::text() const
{
    if (fakeResponse)
        return fakeText;
    return legacyRequest->failed() ? "" : legacyRequest->text();
}

const StringMap& LegacyWebRequestWrapper::responseHeaders() const
{
    return fakeResponse ? fakeResponseHeaders : legacyRequest->responseHeaders();
}

float LegacyWebRequestWrapper::progress() const
{
    return legacyRequest->progress();
}

float LegacyWebRequestWrapper::uploadProgress() const
{
    return legacyRequest->uploadProgress();
}

void LegacyWebRequestWrapper::FakeResponse(std::string error, StringMap responseHeaders, std::string text)
{
    fakeError = std::move(error);
    fakeResponseHeaders = std::move(responseHeaders);
    fakeText = std::move(text);
    fakeResponse = true;
    // The fake values are in place before the task completes, so its continuations already read
    // them. Before Run there is no source, and only the flag is set.
    if (const auto source = taskSource.lock(); source && !source->Task().IsCompleted())
        source->SetResult(true);
}

} // namespace sdk
