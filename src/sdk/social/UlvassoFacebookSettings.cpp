#include "sdk/social/UlvassoFacebookSettings.h"

#include "platform/base/Strings.h"

namespace sdk {

UlvassoFacebookSettings::UlvassoFacebookSettings(
    std::string fbAppId, platform::List<std::string> permissions, bool requestingPublishPermissions)
    : FacebookPermissions(std::move(permissions))
    , RequestingPublishPermissions(requestingPublishPermissions)
    , FacebookAppId(std::move(fbAppId))
{
}

UlvassoFacebookSettings::UlvassoFacebookSettings(std::string fbAppId, const std::string& permissions)
    : UlvassoFacebookSettings(std::move(fbAppId), platform::split(permissions, ','), false)
{
}

} // namespace sdk
