#pragma once

#include "sdk/services/IServicesCommonPackage.h"
#include "sdk/social/EmailService.h"

namespace sdk {

/// The package that offers the e-mail contact service.
class IEmailPackage {
public:
    virtual ~IEmailPackage() = default;
    virtual std::shared_ptr<IEmailService> Service() const = 0;
};

/// Builds the e-mail contact service.
class EmailPackage : public IEmailPackage {
public:
    explicit EmailPackage(const IServicesCommonPackage& servicesCommon)
        : service(std::make_shared<EmailServiceJson>(servicesCommon.Client()))
    {
    }

    std::shared_ptr<IEmailService> Service() const override { return service; }

private:
    std::shared_ptr<IEmailService> service;
};

} // namespace sdk
