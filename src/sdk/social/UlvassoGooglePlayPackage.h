#pragma once

#include "platform/animation/Track.h"
#include "sdk/social/GooglePlayChannel.h"

namespace sdk {

class IAuthPackage;
class ITrackPackage;

/// The package that offers the game services' login.
class IUlvassoGooglePlayPackage {
public:
    virtual ~IUlvassoGooglePlayPackage() = default;
    virtual std::shared_ptr<GooglePlayChannel> Channel() const = 0;
};

/// Activates the game services and builds their channel.
class UlvassoGooglePlayPackage : public IUlvassoGooglePlayPackage {
public:
    UlvassoGooglePlayPackage(const IAuthPackage& auth, const ITrackPackage& track);

    std::shared_ptr<GooglePlayChannel> Channel() const override { return channel; }

private:
    std::shared_ptr<GooglePlayChannel> channel;
};

} // namespace sdk
