#include "sdk/identity/UlvassoAnonymousPackage.h"

#include "sdk/identity/AuthPackage.h"
#include "sdk/identity/UlvassoCommonPackage.h"

namespace sdk {

UlvassoAnonymousPackage::UlvassoAnonymousPackage(const std::shared_ptr<UlvassoAnonymousSettings>& settings,
    const IUlvassoCommonPackage& ulvassoCommon, const IAuthPackage& auth, const ITrackPackage& track,
    std::shared_ptr<IPreferences> preferences, std::shared_ptr<IDeviceInfoDetector> deviceInfoDetector)
    : settings(settings)
    , channel(std::make_shared<AnonymousChannel>(settings, ulvassoCommon.Settings(), auth.PlayerId(), auth.Identities(),
          auth.Auth(), track.Service(), std::move(preferences), std::move(deviceInfoDetector)))
{
}

} // namespace sdk
