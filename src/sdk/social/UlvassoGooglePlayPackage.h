#pragma once

#include "sdk/social/InactiveChannel.h"

namespace sdk {

/// The package that offers the game services' login.
class IUlvassoGooglePlayPackage {
public:
    virtual ~IUlvassoGooglePlayPackage() = default;
    virtual std::shared_ptr<ChannelBase> Channel() const = 0;
};

// TODO(social login): build the channel.
class UlvassoGooglePlayPackage : public IUlvassoGooglePlayPackage {
public:
    UlvassoGooglePlayPackage(const IAuthPackage& auth, const ITrackPackage& track)
        : channel(std::make_shared<InactiveChannel>(Snid::GooglePlay, auth, track))
    {
    }

    std::shared_ptr<ChannelBase> Channel() const override { return channel; }

private:
    std::shared_ptr<ChannelBase> channel;
};

} // namespace sdk
