#include "sdk/social/UlvassoGooglePlayPackage.h"

#include "platform/device/GameServices.h"
#include "sdk/identity/AuthPackage.h"
#include "sdk/tracking/TrackPackage.h"

namespace sdk {

UlvassoGooglePlayPackage::UlvassoGooglePlayPackage(const IAuthPackage& auth, const ITrackPackage& track)
{
    platform::GameServices& services = platform::GameServices::current();
    services.isDebugLogging = true;
    services.isActivated = true;
    channel =
        std::make_shared<GooglePlayChannel>(services, auth.PlayerId(), auth.Identities(), auth.Qids(), track.Service());
}

} // namespace sdk
