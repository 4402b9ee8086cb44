#pragma once

#include "sdk/identity/IdentityInfo.h"
#include "sdk/services/IServiceClient.h"
#include "sdk/services/ServicesSettings.h"

namespace sdk {

enum class AssociateError {
    Unknown = -1,
    InternalError = -2,
    InvalidToken = -3,
    TokenNotIssuedForUser = -4,
    TokenNotIssuedForApp = -5,
    InvalidSessionFormat = -6,
};
ENUM_NAMES(AssociateError, Unknown, InternalError, InvalidToken, TokenNotIssuedForUser, TokenNotIssuedForApp,
    InvalidSessionFormat);

/// Which logins are linked to which.
struct IdentitiesGet : Result<> {
    using Map = platform::OrderedMap<Qid, platform::List<QidInfo>>;

    explicit IdentitiesGet(Map identities)
        : Identities(std::move(identities))
    {
    }
    explicit IdentitiesGet(ErrorInfoPtr errorInfo)
        : Result(std::move(errorInfo))
    {
    }

    Map Identities;
};

/// Links other logins to the account that is logged in.
class IIdentitiesService {
public:
    virtual ~IIdentitiesService() = default;

    /// Gives no task for a network whose sessions the back end cannot check.
    virtual Task<Result<AssociateError>> Associate(const SessionPtr& session) = 0;
    virtual Task<Result<>> Disassociate(const Qid& qid) = 0;
    virtual Task<IdentitiesGet> Get() = 0;
};

/// The back end's identities service.
class IdentitiesService : public IIdentitiesService {
public:
    IdentitiesService(std::shared_ptr<IServiceClient> serviceClient, std::shared_ptr<ServicesSettings> settings)
        : settings(std::move(settings))
        , serviceClient(std::move(serviceClient))
    {
    }

    Task<Result<AssociateError>> Associate(const SessionPtr& session) override;
    Task<Result<>> Disassociate(const Qid& qid) override;
    Task<IdentitiesGet> Get() override;

private:
    std::shared_ptr<ServicesSettings> settings;
    std::shared_ptr<IServiceClient> serviceClient;
};

} // namespace sdk
