#pragma once

#include "sdk/identity/LoginMonitor.h"
#include "sdk/services/IServicesCommonPackage.h"
#include "sdk/tracking/TrackPackage.h"

namespace sdk {

/// The package that offers the login monitor and the settings of all logins.
class IUlvassoCommonPackage : public IDisposable {
public:
    virtual std::shared_ptr<UlvassoCommonSettings> Settings() const = 0;
    virtual std::shared_ptr<LoginMonitorBase> LoginMonitor() const = 0;
};

using UlvassoCommonPackageBase = IUlvassoCommonPackage;

/// Builds the login monitor, without starting it.
class UlvassoCommonPackage : public UlvassoCommonPackageBase {
public:
    UlvassoCommonPackage(const std::shared_ptr<UlvassoCommonSettings>& settings,
        const IServicesCommonPackage& servicesCommon, const ITrackPackage& track,
        std::shared_ptr<IPreferences> preferences, std::shared_ptr<IDeviceInfoDetector> deviceInfoDetector)
        : settings(settings)
        , loginMonitor(std::make_shared<sdk::LoginMonitor>(settings, servicesCommon.Client(), track.Service(),
              std::move(preferences), std::move(deviceInfoDetector)))
    {
    }

    std::shared_ptr<UlvassoCommonSettings> Settings() const override { return settings; }
    std::shared_ptr<LoginMonitorBase> LoginMonitor() const override { return loginMonitor; }
    void Dispose() override {}

private:
    std::shared_ptr<UlvassoCommonSettings> settings;
    std::shared_ptr<LoginMonitorBase> loginMonitor;
};

} // namespace sdk
