#pragma once

#include "economy/core/EconomyListener.h"
#include "economy/tasks/PeriodicTask.h"

#include <cstdint>

namespace economy {

/// Fetches the player's balances and inventory from the service now and then, and all of the start-up data once
/// the longer full-sync interval has passed.
class PeriodicSync : public PeriodicTask {
public:
    /// Hears the full sync: the task's full-sync mark moves only when it succeeded.
    class FetchStartupDataGenericRequestListener : public GenericRequestListener {
    public:
        static constexpr const char* LOG_TAG = "economy::PeriodicSync::FetchStartupDataGenericRequestListener";

        FetchStartupDataGenericRequestListener(platform::Ref<PeriodicSync> task, platform::DateTime currentTime);
        void OnSuccess() override;
        void OnError(EconomyErrorCode code, const std::string& message) override;

    private:
        platform::Ref<PeriodicSync> task;
        /// When the sync began.
        platform::DateTime currentTime;
    };

    /// Hears the sync of the balances and inventory alone.
    class FetchPlayerDetailsGenericRequestListener : public GenericRequestListener {
    public:
        static constexpr const char* LOG_TAG = "economy::PeriodicSync::FetchPlayerDetailsGenericRequestListener";

        void OnSuccess() override;
        void OnError(EconomyErrorCode code, const std::string& message) override;
    };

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
