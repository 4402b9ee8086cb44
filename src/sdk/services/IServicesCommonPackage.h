#pragma once

#include "sdk/util/IDisposable.h"

#include <memory>

namespace sdk {

class IServiceClient;
struct ServicesSettings;

/// The package that offers the service client and its settings.
// TODO(sdk services): nothing implements it yet.
class IServicesCommonPackage : public IDisposable {
public:
    virtual std::shared_ptr<ServicesSettings> Settings() const = 0;
    virtual std::shared_ptr<IServiceClient> Client() const = 0;
};

} // namespace sdk
