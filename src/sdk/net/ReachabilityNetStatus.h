#pragma once

#include "platform/device/Device.h"
#include "sdk/net/NetStatusBase.h"

namespace sdk {

/// A status that follows the platform's own word on the network.
class ReachabilityNetStatus : public NetStatusBase {
public:
    using Source = std::function<platform::Reachability()>;

    ReachabilityNetStatus(Source internetReachabilityFunc, std::shared_ptr<NetSettings> settings);

    platform::Reachability Reachability() const { return reachability; }
    void SetReachability(platform::Reachability value);

    /// Asks the platform, unless the periodic check is doing that.
    bool GetLatestOnlineStatus();
    Task<bool> ActiveCheck() override;
    void StartPeriodicCheck() override;
    void StopPeriodicCheck() override;

    Signal<> LostReachability;
    Signal<> GainedCarrierDataNet;
    Signal<> GainedLocalAreaNet;

private:
    Source internetReachabilityFunc;
    platform::Reachability reachability = platform::Reachability::NotReachable;
    bool monitoring = false;
};

} // namespace sdk
