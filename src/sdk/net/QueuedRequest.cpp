/*
 * Stands in for a web request that has to wait in a client's queue. Send only schedules it and
 * returns a task, and DoActualSend later sends the wrapped request and completes that task. Fail
 * can end it before that. Results and events are rebuilt to name this request, so callers don't
 * meet the wrapped one.
 */
#include "sdk/net/QueuedRequest.h"

#include "sdk/logging/Logger.h"
#include "sdk/net/Masking.h"
#include "sdk/net/QueuedWebClient.h"
#include "sdk/tasks/Delay.h"

#include <utility>

namespace sdk {

using QueueLog = Log<QueuedWebClient>;

QueuedRequest::QueuedRequest(std::weak_ptr<QueuedWebClient> webClient, std::shared_ptr<IWebRequest> request)
    : WrappedRequest(std::move(request))
    , webClient(std::move(webClient))
{
    for (const auto event : {&WebEvents::OnRequestStarted, &WebEvents::OnSuccess, &WebEvents::OnError})
        listeners.push_back(((*WrappedRequest).*event).subscribe([this, event](const WebRequestEventArgs& args) {
            repeat(this->*event, args);
        }));
}

Task<WebResult> QueuedRequest::Send()
{
    // Fail has already swapped the source for a new one that nothing would complete, so the result
    // is built again here.
    if (failure)
        return Tasks::FromResult(failedResult());

    // The task must be taken first, because Fail replaces the source and the caller would
    // otherwise get a task that stays open.
    const Task<WebResult> task = sendTaskSrc.Task();
    const auto client = webClient.lock();
    if (!client) {
        Fail("The QueuedWebClient is being disposed.");
    } else {
        QueueLog::Info("Scheduling request to: {0} with {1} items in the queue.", maskCredentials(Url()),
            client->requestQueue.size());
        client->schedule({.request = shared_from_this()});
    }
    return task;
}

Task<> QueuedRequest::DoActualSend()
{
    // Fail has already answered the caller, so a completed task is enough to let the sender move
    // on.
    if (failure) {
        QueueLog::Info("Attempting to actually send a queued request after it was already marked as failed.  "
                       "Completing and continuing.");
        return Tasks::CompletedTask();
    }
    const Task<WebResult> sending = Tasks::CompletedTask().Callback([this] { return WrappedRequest->Send(); });
    const auto wrap = [self = shared_from_this()](const WebResult& result) { return self->WrapResult(result); };

    // The result holds this request, which therefore lets go of the task that holds the result.
    const Task<WebResult> delivered = sending.CallbackOrForwardErrors(std::exchange(sendTaskSrc, {}), wrap);

    // The wrapped request raises its last event after its task has ended, so stay for the rest of that frame.
    return sending.Callback([delivered] { Tasks::Delay(1).Callback([delivered] {}); });
}

void QueuedRequest::Fail(const std::string& message)
{
    QueueLog::Info("Marking request to {0} with a failure for reason: {1}", maskCredentials(Url()), message);
    // A request that was sent ends with its own result, and a second failure doesn't replace the
    // first message.
    if (WrappedRequest->HasSent() || failure)
        return;
    // The message is stored before the task completes, since failedResult reads it and a
    // continuation may call Send again.
    failure = message;
    std::exchange(sendTaskSrc, {}).SetResult(failedResult());
}

WebResult QueuedRequest::failedResult()
{
    return {shared_from_this(), nullptr, true, WebError::UnknownError, failure};
}

void QueuedRequest::Dispose()
{
    // The handlers hold a bare pointer to this request, so they go before the wrapped request is
    // disposed.
    listeners.clear();
    WrappedRequest->Dispose();
}

WebResult QueuedRequest::WrapResult(const WebResult& result)
{
    if (result.IsSuccessful())
        return {shared_from_this(), result.Response};
    const auto error = result.ErrorInfo();
    return {shared_from_this(), result.Response, result.IsRetryable, error->Error.ErrorType, error->Message,
        error->InnerError, error->Exception};
}

void QueuedRequest::repeat(const Signal<const WebRequestEventArgs&>& event, const WebRequestEventArgs& args)
{
    // Without handlers, the wrapped result need not be built. An event that carries no result is
    // repeated without one.
    if (!event.hasHandlers())
        return;
    const auto result = args.Result ? std::optional(ResultHelper::DropErrors(WrapResult(*args.Result))) : std::nullopt;
    event.raise({result, shared_from_this()});
}

} // namespace sdk
