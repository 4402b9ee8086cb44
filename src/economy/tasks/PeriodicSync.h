#pragma once

#include "economy/core/DefaultRuntimeValues.h"
#include "economy/tasks/PeriodicTask.h"

#include <cstdint>

namespace economy {

/// Fetches the player's data from the service now and then, and all of the start-up data less often.
// TODO(feature): it syncs nothing yet; it only holds its two intervals, in milliseconds.
class PeriodicSync : public PeriodicTask {
public:
    PeriodicSync()
        : PeriodicTask(DefaultRuntimeValues::PERIODIC_PLAYER_SYNC_INTERVAL)
    {
    }

    using PeriodicTask::ResetInterval;
    int64_t interval() const { return playerSyncInterval; }
    int64_t fullSyncInterval() const { return fullInterval; }
    void ResetInterval(int64_t playerInterval, int64_t fullSyncInterval)
    {
        playerSyncInterval = playerInterval;
        fullInterval = fullSyncInterval;
    }

private:
    int64_t playerSyncInterval = DefaultRuntimeValues::PERIODIC_PLAYER_SYNC_INTERVAL;
    int64_t fullInterval = DefaultRuntimeValues::PERIODIC_FULL_SYNC_INTERVAL;
};

} // namespace economy
