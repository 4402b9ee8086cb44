/*
 * Posts a qid with its network and client ids to the check address and waits for the reply. What
 * the reply says is just logged; loading fails when there is no reply.
 */
#include "services/identity/CheckQid.h"
#include "core/game/GameFlow.h"

#include "core/game/AppSettings.h"
#include "core/json/JSON.h"
#include "platform/base/Format.h"
#include "platform/base/Reset.h"
#include "platform/device/Device.h"
#include "platform/engine/Time.h"
#include "platform/routines/RoutineRunner.h"
#include "sdk/services/QorvexConstants.h"
#include "server/Server.h"
#include "services/identity/QdkManager.h"

namespace casino {

namespace {

std::string cachedUrl;

void forgetCheckQidUrl()
{
    cachedUrl.clear();
}

} // namespace

REGISTER_RESET(CheckQid);
REGISTER_SHUTDOWN(forgetCheckQidUrl);

std::string CheckQid::checkQidUrl()
{
    // A development host reads the setting anew at each call, so a changed address takes effect at
    // once. Elsewhere the first address that is not empty stays until shutdown.
    if (cachedUrl.empty() || Device::isDevelopmentHost())
        cachedUrl = AppSettings::qidCheckUrl;
    return cachedUrl;
}

// The qid is taken by value because the routine is suspended during the request and uses the qid
// again afterwards.
Routine CheckQid::checkQid(std::string qid)
{
    const Server::Fields fields = {
        {"qid", qid},
        {"sn_id", toText(static_cast<int>(QdkManager::Instance()->Qsession()->Snid))},
        {"client_id", toText(static_cast<int>(sdk::QorvexConstants::ClientId()))},
    };
    lastPlayerDataRequestTime = Time::realTime();
    co_yield RoutineRunner::instance()->StartCoroutine(
        Server::attemptRequest(checkQidUrl(), fields, "error_failed_to_login", RESPONSE_KEY, false, "", true));

    if (const Shared<JSON> reply = Server::getResponseData(RESPONSE_KEY, false)) {
        // A reply without a status is logged as true.
        logInfo(formatText("Checkqid returns: {0} --- {1} FOR qid: {2}", reply->getBool("status", true),
            reply->getString("message", "nope"), qid));
    } else {
        GameFlow::failLoading(
            "We attempted to hit the following checkqid URL, and we could not get login data from it!",
            "checkQid() failed to connect");
    }
}

} // namespace casino
