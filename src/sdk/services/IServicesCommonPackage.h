#pragma once

#include "sdk/services/IServiceClient.h"
#include "sdk/services/ServicesSettings.h"
#include "sdk/util/IDisposable.h"

namespace sdk {

/// The package that offers the service client and its settings.
class IServicesCommonPackage : public IDisposable {
public:
    virtual std::shared_ptr<ServicesSettings> Settings() const = 0;
    virtual std::shared_ptr<ServiceClientBase> Client() const = 0;
};

using ServicesCommonPackageBase = IServicesCommonPackage;

} // namespace sdk
