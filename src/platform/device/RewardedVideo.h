#pragma once

#include "platform/base/Event.h"
#include "platform/device/DeviceBridge.h"

namespace platform {

/// The advertiser's videos. There is no film: one plays a short drawn clip in the app's window, and raises the events
/// that a real one would.
class RewardedVideo {
public:
    static RewardedVideo& current() { return DeviceBridge::service<RewardedVideo>(); }

    void start() { isStarted = true; }

    void initialize(std::string newAppKey, std::string newUserId);

    /// A cancelled video closes without a reward, and a failed one does not open.
    void show();

    Event<> initSucceeded;
    Event<std::string> initFailed;
    Event<bool> availabilityChanged;
    Event<> opened;
    Event<> started;
    Event<> ended;
    Event<> rewarded;
    Event<> closed;

    ServiceOutcome outcome = ServiceOutcome::Succeed;
    double lengthSeconds = 3;
    bool isStarted = false;
    std::string appKey;
    std::string userId;

private:
    void setAvailable(bool available);
    void finish();

    bool isAvailable = false;
};

} // namespace platform
