#pragma once

#include "sdk/identity/AnonymousChannel.h"
#include "sdk/util/IDisposable.h"

namespace sdk {

class IAuthPackage;
class ITrackPackage;
class IUlvassoCommonPackage;

/// The package that offers the device's own login.
class IUlvassoAnonymousPackage : public IDisposable {
public:
    virtual std::shared_ptr<UlvassoAnonymousSettings> Settings() const = 0;
    virtual std::shared_ptr<AnonymousChannel> Channel() const = 0;
};

using UlvassoAnonymousPackageBase = IUlvassoAnonymousPackage;

/// Builds the anonymous channel.
class UlvassoAnonymousPackage : public UlvassoAnonymousPackageBase {
public:
    UlvassoAnonymousPackage(const std::shared_ptr<UlvassoAnonymousSettings>& settings,
        const IUlvassoCommonPackage& ulvassoCommon, const IAuthPackage& auth, const ITrackPackage& track,
        std::shared_ptr<IPreferences> preferences, std::shared_ptr<IDeviceInfoDetector> deviceInfoDetector);

    std::shared_ptr<UlvassoAnonymousSettings> Settings() const override { return settings; }
    std::shared_ptr<AnonymousChannel> Channel() const override { return channel; }
    void Dispose() override {}

private:
    std::shared_ptr<UlvassoAnonymousSettings> settings;
    std::shared_ptr<AnonymousChannel> channel;
};

} // namespace sdk
