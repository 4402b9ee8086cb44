#include "sdk/identity/IdentitiesService.h"

#include "platform/base/Encoding.h"
#include "sdk/json/CollectionsUtil.h"
#include "sdk/services/ExtractResponse.h"

namespace sdk {

using namespace CollectionsUtil;
using ServiceUtils::extracting;

namespace {

const ErrorTable<AssociateError> associateErrors{
    {"invalid.token|Token is not valid", AssociateError::InvalidToken},
    {"invalid.token|Token was not issued for the user", AssociateError::TokenNotIssuedForUser},
    {"invalid.token|Token was not issued for this app", AssociateError::TokenNotIssuedForApp},
    {"invalid.token|Failed To Validate Session; Error: Invalid session format", AssociateError::InvalidSessionFormat},
};

/// The session in the form that its network's check takes, or none.
JsonValue proofOf(const ServiceSession& session)
{
    switch (session.Snid) {
    case Snid::Facebook:
        return JsonObject{{"user_id", session.Snuid}, {"access_token", session.Token}};
    case Snid::GooglePlus:
    case Snid::Anonymous:
        return session.Token;
    case Snid::AppleGameCenter:
        return platform::toBase64(session.Token);
    default:
        return {};
    }
}

IdentitiesGet readIdentities(const JsonObject& reply)
{
    IdentitiesGet::Map identities;
    SafeForEach<JsonObject>(
        GetDictionaryOrThrow(reply, "mappings"), [&](const std::string& source, const JsonObject& links) {
            platform::List<QidInfo>& linked = identities.set(Qid(source), {});
            for (const std::string& qid : links.keys())
                linked.push_back({static_cast<Snid>(GetLong(links, qid)), Qid(qid)});
        });
    return IdentitiesGet(std::move(identities));
}

} // namespace

Task<Result<AssociateError>> IdentitiesService::Associate(const SessionPtr& session)
{
    const JsonValue proof = proofOf(*session);
    if (proof.isNull())
        return {};

    const JsonObject token{{"appId", settings->QorvexAppId}, {"snId", toText(static_cast<int>(session->Snid))},
        {"userId", session->Qid}, {"session", proof}};
    const auto succeed = [](const JsonObject&) { return Result<AssociateError>::Success(); };
    return serviceClient->RequestJson("identities/associate", WebMethod::Post, JsonObject{{"token", token}})
        .CallbackAndForwardErrors(extracting(associateErrors, succeed));
}

Task<Result<>> IdentitiesService::Disassociate(const Qid& qid)
{
    const auto succeed = [](const JsonObject&) { return Result<>::Success(); };
    return serviceClient->RequestJson("identities/disassociate", WebMethod::Post, JsonObject{{"qid", qid}})
        .CallbackAndForwardErrors(extracting(succeed));
}

Task<IdentitiesGet> IdentitiesService::Get()
{
    return serviceClient->RequestJson("identities/get", WebMethod::Post, JsonObject())
        .CallbackAndForwardErrors(extracting(readIdentities));
}

} // namespace sdk
