#pragma once

#include "sdk/social/InactiveChannel.h"

namespace sdk {

class FacebookWrapperBase;
class IEmailPackage;
class IPreferences;

/// What the social network's login asks for.
struct UlvassoFacebookSettings {
    std::string AppId;
    platform::List<std::string> Permissions;
    bool RequestingPublishPermissions = false;
};

/// The package that offers the social network's login.
class IUlvassoFacebookPackage {
public:
    virtual ~IUlvassoFacebookPackage() = default;
    virtual std::shared_ptr<ChannelBase> Channel() const = 0;
};

// TODO(social login): build the channel, friends, requests and feed.
class UlvassoFacebookPackage : public IUlvassoFacebookPackage {
public:
    UlvassoFacebookPackage(std::shared_ptr<UlvassoFacebookSettings> settings,
        std::shared_ptr<FacebookWrapperBase> wrapper, const IAuthPackage& auth, const ITrackPackage& track,
        const IEmailPackage& email, std::shared_ptr<IPreferences> preferences)
        : channel(std::make_shared<InactiveChannel>(Snid::Facebook, auth, track))
    {
    }

    std::shared_ptr<ChannelBase> Channel() const override { return channel; }

private:
    std::shared_ptr<ChannelBase> channel;
};

} // namespace sdk
