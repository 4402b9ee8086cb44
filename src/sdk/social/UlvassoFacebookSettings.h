#pragma once

#include "platform/base/List.h"

#include <string>

namespace sdk {

/// What the social network's login asks for.
struct UlvassoFacebookSettings {
    UlvassoFacebookSettings(
        std::string fbAppId, platform::List<std::string> permissions, bool requestingPublishPermissions);

    /// Takes read permissions with commas between them.
    UlvassoFacebookSettings(std::string fbAppId, const std::string& permissions);

    platform::List<std::string> FacebookPermissions;
    bool RequestingPublishPermissions;
    std::string FacebookAppId;
};

} // namespace sdk
