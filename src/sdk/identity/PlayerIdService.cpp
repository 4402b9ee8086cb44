#include "sdk/identity/PlayerIdService.h"

#include "sdk/json/CollectionsUtil.h"
#include "sdk/services/ExtractResponse.h"
#include "sdk/util/Exception.h"

namespace sdk {

using namespace CollectionsUtil;
using ServiceUtils::extracting;

namespace {

const ErrorTable<AssignPlayerIdError> assignPlayerIdErrors{
    {"assign.unrelated|player-id is not related to the network-id.", AssignPlayerIdError::UnrelatedQid},
};

const ErrorTable<RemovePlayerIdError> removePlayerIdErrors{
    {"unauthorized.user|The current user is not authorized to remove this player-id",
        RemovePlayerIdError::Unauthorized},
};

platform::List<JsonObject> objectsIn(const JsonObject& parent, std::string_view key)
{
    platform::List<JsonObject> objects;
    SafeForEach<JsonObject>(
        GetObjectOrThrow<JsonList>(parent, key), [&](const JsonObject& object) { objects.push_back(object); });
    return objects;
}

GetPidsForPrimaryQidsResult readPlayerIds(const JsonObject& reply, const std::string& appId)
{
    GetPidsForPrimaryQidsResult::Map mappings;
    for (const JsonObject& element : objectsIn(reply, "list")) {
        const JsonObject& ofThisApp = GetDictionaryOrThrow(GetDictionaryOrThrow(element, "playerIds"), appId);
        SafeForEach<JsonObject>(ofThisApp, [&](const std::string& qid, const JsonObject& entry) {
            const auto network = static_cast<Snid>(GetLongOrThrow(entry, "snId"));
            mappings.set(Qid(qid), {network, Pid(GetStringOrThrow(entry, "playerId"))});
        });
    }
    return GetPidsForPrimaryQidsResult(std::move(mappings));
}

GetPrimaryQidsForPidsResult readLogins(const JsonObject& reply)
{
    GetPrimaryQidsForPidsResult::Map mappings;
    for (const JsonObject& element : objectsIn(reply, "list")) {
        platform::List<QidInfo>& logins = mappings.set(Pid(GetStringOrThrow(element, "playerId")), {});
        for (const JsonObject& login : objectsIn(element, "networkIds"))
            logins.push_back({static_cast<Snid>(GetIntOrThrow(login, "snId")), Qid(GetStringOrThrow(login, "qid"))});
    }
    return GetPrimaryQidsForPidsResult(std::move(mappings));
}

Result<AssignPlayerIdError> checkEcho(const JsonObject& reply, const Pid& pid, const Qid& target)
{
    const JsonObject& echo = GetDictionaryOrThrow(reply, "list");
    const std::string playerId = GetStringOrThrow(echo, "playerId");
    const std::string qid = GetStringOrThrow(GetDictionaryOrThrow(echo, "networkId"), "qid");
    if (playerId != pid.ToString() || qid != target.ToString())
        throw Exception("The response from playerId.assign did not have a valid playerId or qid.");
    return Result<AssignPlayerIdError>::Success();
}

} // namespace

Task<GetPidsForPrimaryQidsResult> PlayerIdService::GetPidsForPrimaryQids(const std::vector<Qid>& qids)
{
    const std::string appId = settings->QorvexAppId;
    const JsonObject body{{"appIds", std::vector{appId}}, {"networkIds", qids}};
    const auto read = [appId](const JsonObject& reply) { return readPlayerIds(reply, appId); };
    return serviceClient->RequestJson("playerId/get", WebMethod::Post, body).CallbackAndForwardErrors(extracting(read));
}

Task<GetPrimaryQidsForPidsResult> PlayerIdService::GetPrimaryQidsForPids(const std::vector<Pid>& playerIds)
{
    return serviceClient->RequestJson("playerId/getNetworkIds", WebMethod::Post, JsonObject{{"playerId", playerIds}})
        .CallbackAndForwardErrors(extracting(readLogins));
}

Task<Result<AssignPlayerIdError>> PlayerIdService::Assign(const Pid& pid, const SessionPtr& contextSession)
{
    const SessionPtr session = actingSession(contextSession);
    const JsonObject body{{"appId", settings->QorvexAppId}, {"playerId", pid}};
    const auto check = [pid, target = session->Qid](const JsonObject& reply) { return checkEcho(reply, pid, target); };
    return serviceClient->RequestJson("playerId/assign", WebMethod::Post, body, session)
        .CallbackAndForwardErrors(extracting(assignPlayerIdErrors, check));
}

Task<Result<RemovePlayerIdError>> PlayerIdService::Remove(const SessionPtr& contextSession)
{
    const SessionPtr session = actingSession(contextSession);
    const JsonObject body{{"appId", settings->QorvexAppId}, {"networkId", session->Qid}};
    const auto succeed = [](const JsonObject&) { return Result<RemovePlayerIdError>::Success(); };
    return serviceClient->RequestJson("playerId/remove", WebMethod::Post, body, session)
        .CallbackAndForwardErrors(extracting(removePlayerIdErrors, succeed));
}

SessionPtr PlayerIdService::actingSession(const SessionPtr& contextSession) const
{
    const SessionPtr session = contextSession && contextSession->HasToken ? contextSession : serviceClient->Session();
    if (!session)
        throw InvalidOperationException("A player id cannot be changed without a session.");
    return session;
}

} // namespace sdk
