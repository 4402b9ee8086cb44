#pragma once

#include "sdk/net/NetStatusBase.h"

namespace sdk {

class IThreadDispatcher;
class IWebClient;
class WebResult;

/// The default status, which follows the outcomes of a web client's requests and can probe the gateway.
class NetStatus : public NetStatusBase {
public:
    NetStatus(IWebClient& webClient, std::shared_ptr<IThreadDispatcher> threadDispatcher,
        std::shared_ptr<NetSettings> settings);

    Task<bool> ActiveCheck() override;
    void Dispose() override;

    /// Makes every probe report offline.
    bool ForceFailPeriodicCheck = false;

private:
    void requestFailed(const WebResult& result);

    /// Runs a blocking step on a thread of its own. It reports on the dispatcher's, and is false after the time-out.
    Task<bool> probe(std::function<void()> step) const;

    std::shared_ptr<IThreadDispatcher> threadDispatcher;
    std::vector<Subscription> listeners;
};

} // namespace sdk
