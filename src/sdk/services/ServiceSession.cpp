#include "sdk/services/ServiceSession.h"

#include "sdk/util/TimeUtil.h"

namespace sdk {

ServiceSession::ServiceSession(std::string password, sdk::Qid qid, sdk::Snid snid, sdk::Snuid snuid)
    : Password(std::move(password))
    , Qid(std::move(qid))
    , Snid(snid)
    , Snuid(std::move(snuid))
{
}

void ServiceSession::SetToken(std::string token, DateTime expires)
{
    Token = std::move(token);
    Expires = expires;
    HasToken = true;
    TokenSet.raise();
}

void ServiceSession::SetPlayerId(Pid playerId)
{
    const bool changed = playerId != PlayerId;
    PlayerId = std::move(playerId);
    HasPlayerId = true;
    if (changed)
        PidChanged.raise();
}

bool ServiceSession::Ready() const
{
    return HasToken && Expires >= TimeUtil::CurrentDateTime();
}

} // namespace sdk
