#pragma once

#include "platform/base/DateTime.h"
#include "sdk/services/Qid.h"
#include "sdk/util/Signal.h"
#include "sdk/util/Snid.h"

namespace sdk {

/// A login with the service back end, which a channel completes with a token and a player id.
class ServiceSession {
public:
    ServiceSession(std::string password, sdk::Qid qid, sdk::Snid snid, sdk::Snuid snuid);

    void SetToken(std::string token, platform::DateTime expires);
    void SetPlayerId(Pid playerId);

    /// Whether there is a token that has not expired.
    bool Ready() const;

    Signal<> TokenSet;
    Signal<> PidChanged;
    std::string Password;
    sdk::Qid Qid;
    Pid PlayerId;
    sdk::Snid Snid;
    sdk::Snuid Snuid;
    std::string Token;
    platform::DateTime Expires;
    bool HasToken = false;
    bool HasPlayerId = false;
};

using SessionPtr = std::shared_ptr<ServiceSession>;

} // namespace sdk
