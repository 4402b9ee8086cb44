#include "sdk/net/ReachabilityNetStatus.h"

#include "sdk/logging/Logger.h"

#include <utility>

namespace sdk {

using enum platform::Reachability;

namespace {

void announce(const Signal<>& event, std::string_view trace)
{
    if (!event.hasHandlers())
        return;
    Log<ReachabilityNetStatus>::Trace(trace);
    event.raise();
}

} // namespace

ReachabilityNetStatus::ReachabilityNetStatus(Source internetReachabilityFunc, std::shared_ptr<NetSettings> settings)
    : NetStatusBase(std::move(settings))
    , internetReachabilityFunc(std::move(internetReachabilityFunc))
{
}

void ReachabilityNetStatus::SetReachability(platform::Reachability value)
{
    Log<ReachabilityNetStatus>::Info("Set reachability: {0}", value);
    const bool changed = std::exchange(reachability, value) != value;
    SetIsOnline(value != NotReachable);
    if (!changed)
        return;

    if (value == NotReachable)
        announce(LostReachability, "Firing event=(Lost reachability)");
    else if (value == LocalNetwork)
        announce(GainedLocalAreaNet, "Firing event=(Gained local area net)");
    else
        announce(GainedCarrierDataNet, "Firing event=(Gained carrier data net)");
}

bool ReachabilityNetStatus::GetLatestOnlineStatus()
{
    if (!monitoring)
        SetIsOnline(internetReachabilityFunc() != NotReachable);
    return IsOnline();
}

Task<bool> ReachabilityNetStatus::ActiveCheck()
{
    SetReachability(internetReachabilityFunc());
    return Tasks::FromResult(true);
}

void ReachabilityNetStatus::StartPeriodicCheck()
{
    monitoring = true;
    NetStatusBase::StartPeriodicCheck();
}

void ReachabilityNetStatus::StopPeriodicCheck()
{
    monitoring = false;
    NetStatusBase::StopPeriodicCheck();
}

} // namespace sdk
