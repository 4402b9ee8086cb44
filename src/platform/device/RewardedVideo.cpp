#include "platform/device/RewardedVideo.h"

#include "platform/device/RewardedVideoScreen.h"

namespace platform {

void RewardedVideo::initialize(std::string newAppKey, std::string newUserId)
{
    appKey = std::move(newAppKey);
    userId = std::move(newUserId);
    if (outcome == ServiceOutcome::Fail)
        return DeviceBridge::post([] { current().initFailed("Videos are not available."); });
    DeviceBridge::post([] { current().initSucceeded(); });
    setAvailable(true);
}

void RewardedVideo::show()
{
    if (!isAvailable)
        return;
    setAvailable(false);
    if (outcome == ServiceOutcome::Fail)
        return;
    RewardedVideoScreen::open(lengthSeconds);
    DeviceBridge::post([] {
        current().opened();
        current().started();
    });
    DeviceBridge::post([] { current().finish(); }, lengthSeconds);
}

void RewardedVideo::setAvailable(bool available)
{
    isAvailable = available;
    DeviceBridge::post([available] { current().availabilityChanged(available); });
}

void RewardedVideo::finish()
{
    RewardedVideoScreen::close();
    if (outcome == ServiceOutcome::Succeed) {
        ended();
        rewarded();
    }
    closed();
    setAvailable(true);
}

} // namespace platform
