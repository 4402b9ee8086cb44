#pragma once

#include "sdk/identity/IdentitiesService.h"
#include "sdk/identity/PlayerIdService.h"

namespace sdk {

class IChannel;
using ChannelPtr = std::shared_ptr<IChannel>;

enum class ConnectError {
    Unknown = -1,
    InternalError = -2,
    NotEnabled = -3,
    NoToken = -4,
    ExpiredToken = -5,
    ServiceLoginFailed = -6,
    NotYetImplemented = -7,
};
ENUM_NAMES(
    ConnectError, Unknown, InternalError, NotEnabled, NoToken, ExpiredToken, ServiceLoginFailed, NotYetImplemented);

/// The outcome of an attempt to log in to one network.
struct ConnectResult : Result<ConnectError> {
    explicit ConnectResult(sdk::Snid snid)
        : Snid(snid)
    {
    }

    ConnectResult(ConnectError error, sdk::Snid snid, ErrorMessage message = {}, ErrorInfoPtr innerError = {},
        ExceptionPtr exception = {})
        : Result(error, std::move(message), std::move(innerError), std::move(exception))
        , Snid(snid)
    {
    }

    sdk::Snid Snid;
};

struct PidChangedEventArgs {
    ChannelPtr Channel;

    /// Not set when there was none.
    Pid OldPid;
};

struct ChannelLoggedInEventArgs {
    ChannelPtr Channel;
};

/// One way of logging in: it turns what an identity provider offers into a service session.
class IChannel {
public:
    virtual ~IChannel() = default;

    virtual sdk::Snid Snid() const = 0;

    /// Null before the first connect.
    virtual SessionPtr Session() const = 0;
    virtual bool IsEnabled() const = 0;
    virtual bool IsConnected() const = 0;

    virtual Task<> Activate() = 0;
    virtual Task<ConnectResult> Connect() = 0;
    virtual Task<> WaitForConnect() const = 0;
    virtual Task<> Disconnect() = 0;

    /// Fetches the session's player id, if the back end has one.
    virtual Task<Result<>> PopulatePlayerId() = 0;
    virtual Task<Result<>> PopulatePlayerIdWithDefault(const Pid& defaultPid) = 0;

    /// Throws without a session that has a token.
    virtual Task<Result<AssignPlayerIdError>> AssignPlayerId(const Pid& pid) = 0;

    /// Called on the primary channel, to link a further one to its account.
    virtual Task<Result<AssociateError>> Associate(const ChannelPtr& otherChannel) = 0;
    virtual Task<Result<>> Disassociate(const ChannelPtr& otherChannel) = 0;

    std::string ToString() const { return fullTypeName(typeid(*this)); }

    Signal<const PidChangedEventArgs&> PidChanged;
};

} // namespace sdk
