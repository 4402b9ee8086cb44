#pragma once

#include "platform/base/Handles.h"
#include "sdk/social/ChannelBase.h"

#include <string>

namespace sdk {

/// The SDK package of one social network's login.
class UlvassoPackage {
public:
    // TODO(social login): build the channel. Until then these members answer as an inactive feature would.
    platform::Shared<ChannelBase> Channel() const { return nullptr; }
};

// TODO(social login): each network's own package.
class IUlvassoAnonymousPackage : public UlvassoPackage {};
class IUlvassoFacebookPackage : public UlvassoPackage {};
class IUlvassoGooglePlayPackage : public UlvassoPackage {};

} // namespace sdk
