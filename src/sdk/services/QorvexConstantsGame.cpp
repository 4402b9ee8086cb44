#include "sdk/services/QorvexConstantsGame.h"

#include "platform/base/Format.h"
#include "platform/device/Device.h"
#include "sdk/services/DeviceInfo.h"
#include "sdk/util/Teardown.h"

namespace sdk {

namespace {

const Teardown teardown(Teardown::Stage::Globals, [] {
    QorvexConstantsGame::auth_qid.clear();
    QorvexConstantsGame::auth_user_id.clear();
    QorvexConstantsGame::auth_user_hash.clear();
});

} // namespace

std::string QorvexConstantsGame::googlePlayAdID()
{
    const std::string& id = platform::Device::facts().advertisingId;
    return id.empty() ? androidDeviceID() : id;
}

std::string QorvexConstantsGame::advertisingTrackSuffix()
{
    return platform::formatText(ANDROID_AD_TRACK_CODE, googlePlayAdID());
}

std::string QorvexConstantsGame::androidDeviceID()
{
    const std::string id = platform::Device::uniqueId();
    return id.empty() ? DeviceInfo::DeviceUniqueIdentifier() : id;
}

} // namespace sdk
