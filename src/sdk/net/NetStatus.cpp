/*
 * Derives the online state from two sources. Outcomes of the web client's requests arrive through
 * its events and become success or error notifications. An active check instead resolves the
 * configured host and then connects to it, with each blocking step on its own thread, and sets the
 * state from the result.
 */
#include "sdk/net/NetStatus.h"

#include "platform/net/TcpSocket.h"
#include "sdk/logging/Logger.h"
#include "sdk/net/IWebClient.h"
#include "sdk/threads/IThreadDispatcher.h"

#include <thread>

namespace sdk {

NetStatus::NetStatus(
    IWebClient& webClient, std::shared_ptr<IThreadDispatcher> threadDispatcher, std::shared_ptr<NetSettings> settings)
    : NetStatusBase(std::move(settings))
    , threadDispatcher(std::move(threadDispatcher))
{
    using Args = const WebRequestEventArgs&;
    // The handlers hold a bare pointer to this status, which is why it keeps their subscriptions
    // and Dispose drops them. An error event must carry a result, since it is dereferenced here.
    listeners.push_back(webClient.OnError.subscribe([this](Args args) { requestFailed(*args.Result); }));
    listeners.push_back(webClient.OnSuccess.subscribe([this](Args) { NotifyRequestSuccess(); }));
    listeners.push_back(
        webClient.OnRequestStarted.subscribe([this](Args args) { NotifyRequestStarted(args.Request->Timeout()); }));
}

void NetStatus::Dispose()
{
    listeners.clear();
    NetStatusBase::Dispose();
}

void NetStatus::requestFailed(const WebResult& result)
{
    // Only failures in which no usable connection came about count as offline.
    switch (result.ErrorInfo()->Error.ErrorType) {
    case WebError::NoDns:
    case WebError::NoInternet:
    case WebError::Timeout:
    case WebError::ProgressTimeout:
    case WebError::SslError:
        NotifyRequestError();
        break;
    default:
        // An answer of any kind proves that the network works.
        NotifyRequestSuccess();
    }
}

Task<bool> NetStatus::ActiveCheck()
{
    using platform::TcpSocket;
    Log<NetStatus>::Trace("Started active check");
    // The callbacks hold self so that the status outlives the check. Host and port are copied, so
    // both steps use the same target even if the shared settings change in between.
    const auto self = shared_from_this();
    const std::string host = settings->ActiveCheckUrl;
    const int port = settings->ActiveCheckPort;

    const auto connect = [this, self, host, port](const Task<bool>& resolved) {
        // A failed resolution is passed on as it is, and no connection is tried. Each step has its
        // own time limit, so with the default of 10 seconds a check can take about 20.
        return resolved.Result() ? probe([host, port] { TcpSocket().connect(host, port); }) : resolved;
    };
    const auto conclude = [this, self](const Task<bool>& connected) {
        SetIsOnline(connected.Result() && !ForceFailPeriodicCheck);
        Log<NetStatus>::Debug("Active check finished, IsOnline: {0}", IsOnline());
        return IsOnline();
    };
    return probe([host] { TcpSocket::resolve(host); }).Callback(connect).Callback(conclude);
}

Task<bool> NetStatus::probe(std::function<void()> step) const
{
    const TaskCompletionSource<> passed;
    // The detached thread can outlast the time-out, so it captures copies and not this status.
    // After a fault it leaves the task open, so even a quick refusal is reported only when the
    // time is up.
    std::thread([step = std::move(step), passed, dispatcher = threadDispatcher] {
        try {
            step();
        } catch (const platform::Fault&) {
            // The time-out gives the verdict.
            return;
        }
        dispatcher->Invoke([passed] { passed.SetResult(true); });
    }).detach();

    const TaskCompletionSource<> verdict;
    passed.Task().CallbackWithTimeout(
        [verdict](const Task<bool>&, bool timedOut) { verdict.SetResult(!timedOut); }, settings->ActiveCheckTimeout);
    return verdict.Task();
}

} // namespace sdk
