/*
 * Answers each query of the interface by forwarding it, and keeps no state of its own.
 */
#include "sdk/services/EngineDeviceInfoDetector.h"

#include "platform/device/Device.h"
#include "sdk/services/DeviceInfo.h"
#include "ui/MobileUIUtil.h"

namespace sdk {

ClientId EngineDeviceInfoDetector::ClientId() const
{
    // Only the Android ids are possible here; whatever is not a small mobile counts as a tablet.
    return casino::MobileUIUtil::isSmallMobile() ? ClientId::AndroidPhone : ClientId::AndroidTablet;
}

std::string EngineDeviceInfoDetector::OperatingSystem() const
{
    // Read straight from the platform, without passing through DeviceInfo.
    return platform::Device::facts().operatingSystem;
}

std::string EngineDeviceInfoDetector::DeviceModel() const
{
    return platform::Device::model();
}

std::string EngineDeviceInfoDetector::DeviceUniqueIdentifier() const
{
    return DeviceInfo::DeviceUniqueIdentifier();
}

} // namespace sdk
