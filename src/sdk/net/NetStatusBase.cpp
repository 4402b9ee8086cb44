/*
 * Keeps the online state and tells others about it. Request notifications and active checks both
 * end in SetIsOnline, which raises the events and completes the waiting tasks. The periodic check
 * is a chain of callbacks: runCheck starts a check, checkEnded waits for the delay and then calls
 * runCheck again, until the loop is stopped or replaced.
 */
#include "sdk/net/NetStatusBase.h"

#include "sdk/logging/Logger.h"
#include "sdk/tasks/Delay.h"
#include "sdk/tasks/TaskExceptions.h"
#include "sdk/util/TimeUtil.h"
#include "sdk/util/WeakCall.h"

#include <algorithm>
#include <utility>

namespace sdk {

using StatusLog = Log<NetStatusBase>;

void NetStatusBase::SetIsOnline(bool isOnline)
{
    // Both flags change before the first event, so handlers already see the new state.
    const bool wasOnline = std::exchange(online, isOnline);
    const bool isFirst = !std::exchange(firstCheckPerformed, true);
    ConnectionUpdated.raise();
    if (isFirst) {
        FirstCheckPerformed.raise();
        firstCheck.SetResult(true);
    }
    // The state starts as offline, so a first verdict of offline completes the first check but
    // raises no change event.
    if (wasOnline == isOnline)
        return;

    if (isOnline) {
        StatusLog::Info("Went online.");
        WentOnline.raise();
        // A fresh source takes the old one's place before the old one completes, so whoever waits
        // after a later loss of connection gets a task that is still open.
        std::exchange(nextOnline, {}).SetResult(true);
    } else {
        StatusLog::Info("Went offline.");
        WentOffline.raise();
    }
    StatusChanged.raise();
}

bool NetStatusBase::IsLagging() const
{
    // Lag shows either from the last success, if it came late, or from a request still being timed
    // that has passed its threshold.
    return lagging || (checkingRequest && TimeUtil::CurrentTime() >= lagTime);
}

Task<> NetStatusBase::WaitUntilOnline()
{
    return online ? Tasks::FromResult(true) : nextOnline.Task();
}

Task<> NetStatusBase::RunWhenOnline(std::function<void(bool)> action, float timeout)
{
    return WaitUntilOnline().CallbackWithTimeout(
        [action](const Task<>&, bool timedOut) { action(!timedOut); }, timeout);
}

Task<> NetStatusBase::WaitForFirstCheck()
{
    return firstCheckPerformed ? Tasks::FromResult(true) : firstCheck.Task();
}

void NetStatusBase::AfterFirstCheckPerformed(std::function<void(bool)> action)
{
    WaitForFirstCheck().Callback(whileAlive(this, [this, action] { action(IsOnline()); }));
}

void NetStatusBase::NotifyRequestStarted(float timeout)
{
    StatusLog::Trace("Network request started at {0}.", TimeUtil::CurrentDateTime());
    // While one request is being timed, further ones don't move the threshold. With a fraction of
    // 0.5 and a time-out of 15, lag begins 7.5 seconds after the start.
    if (!std::exchange(checkingRequest, true))
        lagTime = TimeUtil::CurrentTime() + settings->LagSignalThresholdFraction * timeout;
}

void NetStatusBase::NotifyRequestSuccess()
{
    StatusLog::Trace("Network request successful.");
    SetIsOnline(true);
    lagging = TimeUtil::CurrentTime() >= lagTime;
    checkingRequest = false;
}

void NetStatusBase::NotifyRequestError()
{
    StatusLog::Trace("Network request unsuccessful, going offline.");
    SetIsOnline(false);
    checkingRequest = lagging = false;
}

void NetStatusBase::StartPeriodicCheck()
{
    if (std::exchange(periodicCheckRunning, true))
        return;
    StatusLog::Trace("Starting periodic check.");
    runCheck(++currentLoop);
}

bool NetStatusBase::continuesLoop(int loop) const
{
    // If loop 1 is stopped during its delay and a new start makes loop 2, the flag is true again
    // when loop 1 wakes, but 1 is not 2, so it ends.
    if (periodicCheckRunning && loop == currentLoop)
        return true;
    StatusLog::Trace("Exiting periodic check.");
    return false;
}

void NetStatusBase::runCheck(int loop)
{
    if (!continuesLoop(loop))
        return;
    StatusLog::Trace("Running periodic net status check now.");
    // The check's answer isn't used here, so an implementation of ActiveCheck has to call
    // SetIsOnline itself.
    ActiveCheck().Callback(whileAlive(this, [this, loop](const Task<bool>& check) { checkEnded(loop, check); }));
}

void NetStatusBase::checkEnded(int loop, const Task<bool>& check)
{
    // A faulted check leaves the online state alone, and the loop goes on.
    if (check.IsFaulted())
        StatusLog::Info(firstInnerError(check), "Error during active check, ignoring.");
    if (!continuesLoop(loop))
        return;
    // A delay of 0 ends at once, and the loop would never give the frame back.
    const int milliseconds = std::max(1, static_cast<int>(settings->PeriodicCheckDelay * 1000));
    // The delay is read from the settings in each round, so a change takes effect after the next
    // check.
    Tasks::Delay(milliseconds).Callback(whileAlive(this, [this, loop] { runCheck(loop); }));
}

void NetStatusBase::Dispose()
{
    if (std::exchange(disposed, true))
        return;
    StatusLog::Trace("Setting flag to STOP periodic check.");
    StopPeriodicCheck();
}

} // namespace sdk
