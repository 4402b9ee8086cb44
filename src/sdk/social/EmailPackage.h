#pragma once

namespace sdk {

class IServicesCommonPackage;

// TODO(social login): the e-mail service.
class IEmailPackage {};

/// Builds the e-mail contact service.
class EmailPackage : public IEmailPackage {
public:
    explicit EmailPackage(const IServicesCommonPackage& servicesCommon) {}
};

} // namespace sdk
