#pragma once

#include "sdk/identity/IdentityInfo.h"
#include "sdk/services/IServiceClient.h"
#include "sdk/services/ServicesSettings.h"

namespace sdk {

enum class AssignPlayerIdError { Unknown = -1, InternalError = -2, UnrelatedQid = -3 };
ENUM_NAMES(AssignPlayerIdError, Unknown, InternalError, UnrelatedQid);

enum class RemovePlayerIdError { Unknown = -1, InternalError = -2, Unauthorized = -3 };
ENUM_NAMES(RemovePlayerIdError, Unknown, InternalError, Unauthorized);

/// The player ids of those logins that have one.
struct GetPidsForPrimaryQidsResult : Result<> {
    using Map = platform::OrderedMap<Qid, PidInfo>;

    explicit GetPidsForPrimaryQidsResult(Map qidMappings)
        : QidMappings(std::move(qidMappings))
    {
    }
    explicit GetPidsForPrimaryQidsResult(ErrorInfoPtr errorInfo)
        : Result(std::move(errorInfo))
    {
    }

    Map QidMappings;
};

/// The logins of each player id.
struct GetPrimaryQidsForPidsResult : Result<> {
    using Map = platform::OrderedMap<Pid, platform::List<QidInfo>>;

    explicit GetPrimaryQidsForPidsResult(Map pidMappings)
        : PidMappings(std::move(pidMappings))
    {
    }
    explicit GetPrimaryQidsForPidsResult(ErrorInfoPtr errorInfo)
        : Result(std::move(errorInfo))
    {
    }

    Map PidMappings;
};

/// Reads and changes which player a login belongs to.
class IPlayerIdService {
public:
    virtual ~IPlayerIdService() = default;

    virtual Task<GetPidsForPrimaryQidsResult> GetPidsForPrimaryQids(const std::vector<Qid>& qids) = 0;
    virtual Task<GetPrimaryQidsForPidsResult> GetPrimaryQidsForPids(const std::vector<Pid>& playerIds) = 0;

    /// These act for the context session when it has a token, and otherwise for the installed one.
    virtual Task<Result<AssignPlayerIdError>> Assign(const Pid& pid, const SessionPtr& contextSession) = 0;
    virtual Task<Result<RemovePlayerIdError>> Remove(const SessionPtr& contextSession) = 0;
};

/// The back end's player id service.
class PlayerIdService : public IPlayerIdService {
public:
    PlayerIdService(std::shared_ptr<IServiceClient> serviceClient, std::shared_ptr<ServicesSettings> settings)
        : serviceClient(std::move(serviceClient))
        , settings(std::move(settings))
    {
    }

    Task<GetPidsForPrimaryQidsResult> GetPidsForPrimaryQids(const std::vector<Qid>& qids) override;
    Task<GetPrimaryQidsForPidsResult> GetPrimaryQidsForPids(const std::vector<Pid>& playerIds) override;
    Task<Result<AssignPlayerIdError>> Assign(const Pid& pid, const SessionPtr& contextSession) override;
    Task<Result<RemovePlayerIdError>> Remove(const SessionPtr& contextSession) override;

private:
    SessionPtr actingSession(const SessionPtr& contextSession) const;

    std::shared_ptr<IServiceClient> serviceClient;
    std::shared_ptr<ServicesSettings> settings;
};

} // namespace sdk
