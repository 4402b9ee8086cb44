#pragma once

#include "sdk/net/NetPackage.h"
#include "sdk/services/IServicesCommonPackage.h"
#include "sdk/services/ServiceClient.h"

namespace sdk {

/// Builds the one service client over the network package's web client.
class ServicesCommonPackage : public ServicesCommonPackageBase {
public:
    ServicesCommonPackage(const INetPackage& net, const std::shared_ptr<ServicesSettings>& settings)
        : settings(settings)
        , client(std::make_shared<ServiceClient>(net.WebClient(), settings))
    {
    }

    std::shared_ptr<ServicesSettings> Settings() const override { return settings; }
    std::shared_ptr<ServiceClientBase> Client() const override { return client; }
    void Dispose() override {}

private:
    std::shared_ptr<ServicesSettings> settings;
    std::shared_ptr<ServiceClientBase> client;
};

} // namespace sdk
