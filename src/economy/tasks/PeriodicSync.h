#pragma once

#include "economy/tasks/PeriodicTask.h"

#include <cstdint>

namespace economy {

/// Fetches the player's balances and inventory from the service now and then, and all of the start-up data once
/// the longer full-sync interval has passed.
class PeriodicSync : public PeriodicTask {
public:
    class FetchStartupDataGenericRequestListener;
    class FetchPlayerDetailsGenericRequestListener;

    PeriodicSync();

    /// Seconds, like the player-sync interval.
    int64_t fullSyncInterval() const { return fullSyncSeconds; }
    void setFullSyncInterval(int64_t seconds) { fullSyncSeconds = seconds; }
    /// When the last full sync that succeeded began; the task's creation until then.
    platform::DateTime lastFullSyncTime() const { return lastFullSync; }

    /// The sync takes both of its intervals at once.
    void ResetInterval(int64_t interval) override;
    /// Both in milliseconds; outside developer mode a negative player interval turns both syncs off, and shorter
    /// ones are raised to 10 and 30 minutes.
    void ResetInterval(int64_t playerSyncInterval, int64_t fullSyncInterval);

protected:
    void TaskToRun() override;

private:
    platform::DateTime lastFullSync;
    int64_t fullSyncSeconds;
};

} // namespace economy
