#pragma once

#include "sdk/net/INetStatus.h"
#include "sdk/net/IWebClient.h"
#include "sdk/net/NetSettings.h"

#include <deque>

namespace sdk {

class QueuedRequest;

/// Hands requests to another client in order, a few at a time and only while online. Made with std::make_shared.
class QueuedWebClient : public IWebClient, public std::enable_shared_from_this<QueuedWebClient> {
public:
    /// Told true when the queue was purged instead.
    using DelayedWebRequest = std::function<void(bool failure)>;

    QueuedWebClient(std::shared_ptr<IWebClient> wrappedClient, std::shared_ptr<INetStatus> netStatus,
        std::shared_ptr<NetSettings> settings);

    bool IsClearAndOnline() const { return activeRequests < settings->MaxConcurrentRequests && netStatus->IsOnline(); }
    Hook RewriteHook() const override { return wrappedClient->RewriteHook(); }
    void SetRewriteHook(Hook hook) override { wrappedClient->SetRewriteHook(std::move(hook)); }
    std::shared_ptr<IWebRequest> CreateRequest(
        const std::string& url, const std::optional<StringMap>& parameters) override;
    std::shared_ptr<IWebRequest> CreateRequest(
        WebMethod method, const std::string& url, std::optional<std::string> payload) override;

    /// Runs the callback in its turn, without taking a slot.
    void QueueDelayedRequest(
        DelayedWebRequest requestFunc, std::source_location caller = std::source_location::current());
    void Dispose() override;

private:
    friend class QueuedRequest;

    /// One or the other.
    struct RequestQueueItem {
        std::shared_ptr<QueuedRequest> request;
        DelayedWebRequest requestFunc;
    };

    std::shared_ptr<IWebRequest> wrap(std::shared_ptr<IWebRequest> request);
    void schedule(RequestQueueItem item);
    RequestQueueItem takeHead();
    void PumpQueue();
    void startWhatFits();
    void awaitInternet();
    void internetWaitEnded();
    void CompleteRequest();
    void PurgeRequests(const std::string& reason);

    std::deque<RequestQueueItem> requestQueue;
    int activeRequests = 0;
    bool waitingForInternet = false;
    bool pumpingQueue = false;
    bool disposed = false;
    std::shared_ptr<INetStatus> netStatus;
    std::shared_ptr<NetSettings> settings;
    std::shared_ptr<IWebClient> wrappedClient;
};

} // namespace sdk
