#include "sdk/net/QueuedWebClient.h"

#include "sdk/logging/Logger.h"
#include "sdk/net/NetStatus.h"
#include "sdk/net/QueuedRequest.h"
#include "sdk/util/WeakCall.h"

#include <utility>

namespace sdk {

using QueueLog = Log<QueuedWebClient>;

QueuedWebClient::QueuedWebClient(std::shared_ptr<IWebClient> wrappedClient, std::shared_ptr<INetStatus> netStatus,
    std::shared_ptr<NetSettings> settings)
    : netStatus(std::move(netStatus))
    , settings(std::move(settings))
    , wrappedClient(std::move(wrappedClient))
{
    if (dynamic_cast<NetStatus*>(this->netStatus.get()))
        QueueLog::Warn("QueuedWebClient configured with the default NetStatus.  Requests will only be sent if some "
                       "other process sets NetStatus.IsOnline.");
}

std::shared_ptr<IWebRequest> QueuedWebClient::CreateRequest(
    const std::string& url, const std::optional<StringMap>& parameters)
{
    return wrap(wrappedClient->CreateRequest(url, parameters));
}

std::shared_ptr<IWebRequest> QueuedWebClient::CreateRequest(
    WebMethod method, const std::string& url, std::optional<std::string> payload)
{
    return wrap(wrappedClient->CreateRequest(method, url, std::move(payload)));
}

std::shared_ptr<IWebRequest> QueuedWebClient::wrap(std::shared_ptr<IWebRequest> request)
{
    request->SetHoldCompletion(HoldCompletion);
    const auto queued = std::make_shared<QueuedRequest>(weak_from_this(), std::move(request));
    queued->forwardOnceTo(weak_from_this());
    return queued;
}

void QueuedWebClient::QueueDelayedRequest(DelayedWebRequest requestFunc, std::source_location caller)
{
    QueueLog::Info("Scheduling delayed request: {0}.{1} with {2} in the queue", fullTypeName(requestFunc.target_type()),
        caller.function_name(), requestQueue.size());
    schedule({.requestFunc = std::move(requestFunc)});
}

void QueuedWebClient::Dispose()
{
    if (!std::exchange(disposed, true))
        PurgeRequests("The QueuedWebClient is being disposed.");
}

void QueuedWebClient::schedule(RequestQueueItem item)
{
    requestQueue.push_back(std::move(item));
    PumpQueue();
}

QueuedWebClient::RequestQueueItem QueuedWebClient::takeHead()
{
    RequestQueueItem head = std::move(requestQueue.front());
    requestQueue.pop_front();
    return head;
}

void QueuedWebClient::PumpQueue()
{
    if (pumpingQueue)
        return;
    QueueLog::Trace("Pumping queued web requests.");
    if (!netStatus->IsOnline())
        return awaitInternet();

    pumpingQueue = true;
    try {
        startWhatFits();
    } catch (...) {
        pumpingQueue = false;
        throw;
    }
    pumpingQueue = false;
}

void QueuedWebClient::startWhatFits()
{
    while (IsClearAndOnline() && !requestQueue.empty()) {
        const RequestQueueItem item = takeHead();
        if (item.request) {
            ++activeRequests;
            item.request->DoActualSend().Callback(whileAlive(this, [this] { CompleteRequest(); }));
        } else {
            item.requestFunc(false);
        }
    }
}

void QueuedWebClient::awaitInternet()
{
    if (waitingForInternet)
        return;
    if (settings->WebQueueWaitForInternetTimeout == 0) {
        QueueLog::Warn("No Internet connection.  Purging all pending requests.");
        return PurgeRequests("No Internet connection, failing immediately.");
    }
    waitingForInternet = true;
    netStatus->WaitUntilOnline().CallbackWithTimeout(
        whileAlive(this, [this](const Task<>&, bool) { internetWaitEnded(); }),
        settings->WebQueueWaitForInternetTimeout);
}

void QueuedWebClient::internetWaitEnded()
{
    waitingForInternet = false;
    if (netStatus->IsOnline())
        return PumpQueue();
    const float waited = settings->WebQueueWaitForInternetTimeout;
    QueueLog::Warn("No Internet connection available after {0} seconds.  Purging all pending requests.", waited);
    PurgeRequests(platform::formatText("No Internet connection after {0} seconds.", waited));
}

void QueuedWebClient::CompleteRequest()
{
    QueueLog::Trace("Request completed, {0} still queued.", requestQueue.size());
    --activeRequests;
    PumpQueue();
}

void QueuedWebClient::PurgeRequests(const std::string& reason)
{
    QueueLog::Info("Purging all request for reason: {0}", reason);
    while (!requestQueue.empty()) {
        const RequestQueueItem item = takeHead();
        if (item.request)
            item.request->Fail("Purging all web requests: " + reason);
        else
            item.requestFunc(true);
    }
}

} // namespace sdk
