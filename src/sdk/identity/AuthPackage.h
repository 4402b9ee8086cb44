#pragma once

#include "sdk/identity/AuthService.h"
#include "sdk/identity/IdentitiesService.h"
#include "sdk/identity/PlayerIdService.h"
#include "sdk/identity/QidsService.h"
#include "sdk/services/IServicesCommonPackage.h"

namespace sdk {

/// The account services that every login channel shares.
class IAuthPackage {
public:
    virtual ~IAuthPackage() = default;

    virtual std::shared_ptr<IAuthService> Auth() const = 0;
    virtual std::shared_ptr<IPlayerIdService> PlayerId() const = 0;
    virtual std::shared_ptr<IIdentitiesService> Identities() const = 0;
    virtual std::shared_ptr<IQidsService> Qids() const = 0;
};

/// Builds the account services over the one service client.
class AuthPackage : public IAuthPackage {
public:
    explicit AuthPackage(const IServicesCommonPackage& servicesCommon)
        : auth(std::make_shared<AuthService>(servicesCommon.Client(), servicesCommon.Settings()))
        , playerId(std::make_shared<PlayerIdService>(servicesCommon.Client(), servicesCommon.Settings()))
        , identities(std::make_shared<IdentitiesService>(servicesCommon.Client(), servicesCommon.Settings()))
        , qids(std::make_shared<QidsService>(servicesCommon.Client()))
    {
    }

    std::shared_ptr<IAuthService> Auth() const override { return auth; }
    std::shared_ptr<IPlayerIdService> PlayerId() const override { return playerId; }
    std::shared_ptr<IIdentitiesService> Identities() const override { return identities; }
    std::shared_ptr<IQidsService> Qids() const override { return qids; }

private:
    std::shared_ptr<IAuthService> auth;
    std::shared_ptr<IPlayerIdService> playerId;
    std::shared_ptr<IIdentitiesService> identities;
    std::shared_ptr<IQidsService> qids;
};

} // namespace sdk
