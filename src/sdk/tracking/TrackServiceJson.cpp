/*
 * Turns tracking calls into JSON bodies, posts them to the /track/ addresses through the service
 * client and converts the replies into typed results. A single call arrives at submit, which
 * traces it, copies its members and adds the identity fields its type needs; batches go through
 * postCalls, and the send key operations share requestSendKey. Identity comes from the client's
 * current session and the device detector, read afresh for each request. An object opened in one
 * method may be closed in another. Unsuitable calls or an absent login throw while the body is
 * built, before anything is posted.
 */
#include "sdk/tracking/TrackServiceJson.h"

#include "platform/base/Strings.h"
#include "sdk/json/CollectionsUtil.h"
#include "sdk/json/Json.h"
#include "sdk/services/ExtractResponse.h"
#include "sdk/services/IDeviceInfoDetector.h"
#include "sdk/tracking/JsonTrackCall.h"
#include "sdk/tracking/JsonTrackCallFactory.h"
#include "sdk/tracking/TrackServiceConstants.h"
#include "sdk/tracking/TrackUtils.h"
#include "sdk/util/Exception.h"

#include <map>

namespace sdk {

namespace Keys = TrackServiceConstants;

namespace {

using ServiceLog = Log<TrackServiceJson>;

/// A kind's trace message, and the members that fill it.
struct KindTrace {
    const char* message;
    // Names the member that fills {0}, as secondKey does for {1}. Both keep the default when the
    // message has no matching placeholder.
    const char* firstKey = "";
    const char* secondKey = "";
};

// Looks the type up with at(), which throws std::out_of_range for a type without an entry. submit
// calls this before it writes anything, so a new kind of call needs a row here or it cannot be
// sent singly. Batches do not pass through this function.
void trace(const ITrackCall& call)
{
    static const std::map<std::string, KindTrace> traces{
        {"count", {"LogCount called for counter {0}.", Keys::Counter}},
        {"countDetail", {"LogCountDetail called."}},
        {"perf", {"LogPerf called with metric: {0}, value: {1}.", Keys::Metric, Keys::Value}},
        {"language", {"LogLanguage called with language {0}.", Keys::Language}},
        {"numFriends", {"LogNumFriends called with metric {0}.", Keys::Metric}},
        {"demographic", {"LogDemographic called."}},
        {"auth", {"LogAuth called."}},
        {"visit", {"LogVisit called."}},
        {"session", {"LogSession called."}},
        {"install", {"LogInstall called."}},
        {"installSendKey", {"LogInstallSendKey called."}},
        {"preInstall", {"LogPreInstall called."}},
        {"preinstallSendkey", {"LogPreInstallSendKey called."}},
        {"uninstall", {"LogUninstall called."}},
        {"associate", {"LogAssociate called."}},
        {"socialNetworkTransition", {"LogSocialNetworkTransition called."}},
        {"milestone", {"LogMilestone called with milestone: {0}, value: {1}", Keys::Milestone, Keys::Value}},
        {"level", {"LogLevel called with level: {0}", Keys::Level}},
        {"messageSendKey", {"LogMessageSendKey called."}},
        {"message", {"LogMessage called."}},
        {"messageClickSendKey", {"LogMessageClickSendKey called."}},
        {"messageClick", {"LogMessageClick called."}},
        {"social", {"LogSocial called."}},
        {"goodsPurchase", {"LogGoodsPurchase called."}},
        {"goodsUse", {"LogGoodsUse called."}},
        {"economy", {"LogEconomy called."}},
        {"payment", {"LogPayment called."}},
        {"userAgent", {"LogUserAgent called."}},
    };
    const KindTrace& kind = traces.at(call.TrackType());
    // SerializeData yields bare members such as "a":1, and the braces make them a parseable
    // object. Data that cannot be parsed becomes an empty object, so a bad call still gets its
    // trace line, only without the values.
    JsonObject members = Json::tryDeserializeObject("{" + call.SerializeData() + "}").value_or(JsonObject());
    ServiceLog::Trace(kind.message, members[kind.firstKey].ToString(), members[kind.secondKey].ToString());
}

// The reference points into the call itself, so it must not outlive the TrackCallPtr that was
// passed in.
const JsonFragment& membersOf(const TrackCallPtr& call)
{
    // The cast gives null both for another implementation of ITrackCall and for an empty pointer,
    // so either one ends in the exception.
    const auto* jsonCall = dynamic_cast<const JsonTrackCall*>(call.get());
    if (!jsonCall)
        throw InvalidCastException("The call is not a JsonTrackCall.");
    return jsonCall->Json;
}

/// "logCount" for a call of type "count".
std::string operationOf(const ITrackCall& call)
{
    // Only the first letter is raised and the rest is kept: "installSendKey" gives
    // "logInstallSendKey", while "preinstallSendkey" gives "logPreinstallSendkey". The empty check
    // comes first because substr(1) on an empty string would throw std::out_of_range instead.
    const std::string& type = call.TrackType();
    if (type.empty())
        throw InvalidCastException("The call has no type.");
    return "log" + platform::toUpper(type.substr(0, 1)) + type.substr(1);
}

// Accepts the exact text "true" and nothing else; "True" or a padded "true " counts as an error,
// which keeps the received text beside the message.
Result<> readAcceptance(const std::string& text)
{
    return text == "true" ? Result<>::Success()
                          : Result<>::Error(text, "Server returned unrecognized data for track call.");
}

// Yields one verdict per list item, in the order of the reply. A reply of [true, false, "maybe"]
// becomes true, false, false.
TrackMultiResult readVerdicts(const std::string& text)
{
    const JsonValue reply = Json::Deserialize(text);
    const auto* items = reply.as<JsonList>();
    if (!items)
        throw InvalidCastException("The reply is not a list.");
    std::vector<bool> verdicts;
    for (const JsonValue& item : *items) {
        // A null makes the whole reply invalid, whereas an item that merely fails to parse as a
        // boolean is taken as a refusal of that one call.
        if (item.isNull())
            throw InvalidCastException("The reply holds a null.");
        verdicts.push_back(platform::tryParseBool(item.ToString()).value_or(false));
    }
    return TrackMultiResult(std::move(verdicts));
}

// The error callback passes isRetryable on, so a caller of a batch can tell whether sending it
// again may help.
TrackMultiResult ExtractTrackMultiResult(const TextReply& content)
{
    return ServiceUtils::ExtractResponse(content, readVerdicts,
        [](ErrorInfoPtr error, bool isRetryable) { return TrackMultiResult(std::move(error), isRetryable); });
}

SendKeyResult ExtractSendKeyResult(const TextReply& content)
{
    // A boolean is the back end's way to answer without a key.
    const auto readKey = [](const std::string& text) {
        // A reply of "true" or "false" gives a result with no key rather than an error; other text
        // is taken as the key unchanged.
        return SendKeyResult(platform::tryParseBool(text) ? std::nullopt : std::optional(text));
    };
    return ServiceUtils::ExtractResponse(content, readKey, ServiceUtils::failedResult<SendKeyResult, ErrorInfoPtr>);
}

// The flow and the sandbox flag are read independently: a null flow leaves the first part unset
// and still reports the flag.
AnalyticsFlowResult readFlow(const JsonObject& reply)
{
    JsonObject data = CollectionsUtil::GetDictionaryOrDefault<JsonValue>(reply, Keys::Data);
    const JsonValue flow = data[Keys::AnalyticsFlow];
    return {
        flow.isNull() ? std::nullopt : std::optional(flow.ToString()), CollectionsUtil::GetBool(data, Keys::IsSandbox)};
}

} // namespace

// The parameters are moved from, so code in the body has to use the members instead. membersOf
// accepts nothing but JsonTrackCall, hence a different factory here must still produce that type.
TrackServiceJson::TrackServiceJson(
    std::shared_ptr<IServiceClient> client, std::shared_ptr<IDeviceInfoDetector> detector)
    : serviceClient(std::move(client))
    , deviceInfoDetector(std::move(detector))
    , trackCallFactory(std::make_shared<JsonTrackCallFactory>())
{
    ServiceLog::Trace("Constructing TrackServiceJson with {0} and {1}", "a service client", "a device detector");
}

std::shared_ptr<ITrackCallFactory> TrackServiceJson::GetTrackCallFactory()
{
    return trackCallFactory;
}

// Builds one flat object: the call's own members first, then the identity fields. A call of type
// "count" goes to "/track/logCount". An exception from any step leaves the request unsent.
Task<Result<>> TrackServiceJson::submit(const TrackCallPtr& call)
{
    trace(*call);
    JsonFragment request;
    request.ObjectBegin();
    request.Write(membersOf(call));
    // Has to run while the object is still open, since it adds members beside those of the call.
    writeTail(request, call->TrackType());
    request.ObjectEnd();
    return ServiceCall("/track/" + operationOf(*call), request);
}

// Expects a finished body. Errors of the request itself are forwarded without reaching the lambda;
// a reply that did arrive is judged by readAcceptance.
Task<Result<>> TrackServiceJson::ServiceCall(const std::string& url, const JsonFragment& request)
{
    return serviceClient->RequestString(url, WebMethod::Post, request.ToString())
        .CallbackOrForwardErrors([](const TextReply& reply) {
            return ServiceUtils::ExtractResponse(
                reply, readAcceptance, [](ErrorInfoPtr error) { return Result<>::Error(std::move(error)); });
        });
}

// Mixed kinds are allowed here, because postCalls adds the type to each item.
Task<TrackMultiResult> TrackServiceJson::LogMulti(const TrackCalls& trackCalls)
{
    ServiceLog::Trace("LogMulti called with {0} calls.", trackCalls.size());
    return postCalls("/track/logMulti", Keys::Data, trackCalls, true);
}

// The items carry no type, so the address alone tells the back end what they are.
Task<TrackMultiResult> TrackServiceJson::LogMultiCount(const TrackCalls& trackCalls)
{
    ServiceLog::Trace("LogMultiCount called with {0} calls.", trackCalls.size());
    return postCalls("/track/logMultiCount", Keys::Logs, trackCalls, false);
}

// Writes an object holding the list under listKey, followed by a single set of identity fields for
// the whole batch. The type-specific fields of writeTail are not added, and an empty batch is
// still posted with an empty list. One call that membersOf rejects stops the entire batch.
Task<TrackMultiResult> TrackServiceJson::postCalls(
    const std::string& url, const char* listKey, const TrackCalls& calls, bool withTypes)
{
    JsonFragment request;
    request.ObjectBegin();
    request.ObjectKey(listKey);
    request.ArrayBegin();
    for (const TrackCallPtr& call : calls) {
        request.ObjectBegin();
        request.Write(membersOf(call));
        if (withTypes)
            request.Put(Keys::QtrackEvent, call->TrackType());
        request.ObjectEnd();
    }
    request.ArrayEnd();
    // Throws when there is no session, so a batch cannot be sent before the login.
    WriteStandardProps(request);
    request.ObjectEnd();
    return serviceClient->RequestString(url, WebMethod::Post, request.ToString())
        .CallbackOrForwardErrors([](const TextReply& reply) { return ExtractTrackMultiResult(reply); });
}

// Leaves the object open on purpose: requestSendKey adds the caller and closes it. No login is
// needed, as writeCaller copes without a session.
Task<SendKeyResult> TrackServiceJson::BuildSendKey(TrackText channel, OptionalTaxonomy taxonomy,
    std::optional<int> externalSendId, std::optional<ClientId> fromClientId, std::optional<ClientId> toClientId,
    std::optional<int> toGameId, std::optional<Snid> toSnid, const std::optional<Qid>& toQid)
{
    ServiceLog::Trace("BuildSendKey called.");
    JsonFragment request;
    request.ObjectBegin();
    TrackUtils::WriteBuildSendKey(
        request, channel, taxonomy, externalSendId, fromClientId, toClientId, toGameId, toSnid, toQid);
    return requestSendKey("/track/buildSendKey", request);
}

// Follows the same open-object handover as BuildSendKey; just the members and the address differ.
Task<SendKeyResult> TrackServiceJson::RebuildSendKey(TrackText sendKeyOld, TrackText overrideChannel,
    OptionalTaxonomy overrideTaxonomy, std::optional<int> overrideExternalSendId, TrackText overrideKey1,
    TrackText overrideKey2, TrackText overrideKey3, TrackText overrideKey4, TrackText overrideKey5,
    std::optional<bool> setNewSendTime, std::optional<ClientId> overrideFromClientId,
    std::optional<ClientId> overrideToClientId, std::optional<int> overrideToGameId, std::optional<Snid> overrideToSnid,
    const std::optional<Qid>& overrideToQid)
{
    ServiceLog::Trace("RebuildSendKey called.");
    JsonFragment request;
    request.ObjectBegin();
    TrackUtils::WriteRebuildSendKey(request, sendKeyOld, overrideChannel, overrideTaxonomy, overrideExternalSendId,
        overrideKey1, overrideKey2, overrideKey3, overrideKey4, overrideKey5, setNewSendTime, overrideFromClientId,
        overrideToClientId, overrideToGameId, overrideToSnid, overrideToQid);
    return requestSendKey("/track/rebuildSendKey", request);
}

// Must receive an object that has been begun and not ended. The fragment is changed in place, so
// it cannot be handed in a second time.
Task<SendKeyResult> TrackServiceJson::requestSendKey(const std::string& url, JsonFragment& openRequest)
{
    writeCaller(openRequest);
    openRequest.ObjectEnd();
    return serviceClient->RequestString(url, WebMethod::Post, openRequest.ToString())
        .CallbackOrForwardErrors([](const TextReply& reply) { return ExtractSendKeyResult(reply); });
}

// Sends the two frequencies as numbers but the player and client ids as text, matching the form
// writeCaller uses in the other bodies.
Task<DeferredTrackResult> TrackServiceJson::InitDeferredTrack(int batchUpdateFrequency, int batchFlushFrequency)
{
    ServiceLog::Trace("InitDeferredTrack called.");
    const JsonObject request{{Keys::BatchUpdateFrequency, batchUpdateFrequency},
        {Keys::BatchFlushFrequency, batchFlushFrequency}, {Keys::Qid, playerText()}, {Keys::ClientId, clientIdText()}};
    const auto readKey = [](const JsonObject& reply) {
        // The batch key is required, so a reply without it is a failure and not an empty result.
        return DeferredTrackResult(CollectionsUtil::GetStringOrThrow(reply, Keys::Data));
    };
    return serviceClient->RequestJson("/track/initDeferredTrack", WebMethod::Post, request)
        .CallbackOrForwardErrors(ServiceUtils::extracting(readKey));
}

// Stores each call as a callback name with its parameters, for example "track.logCount" for type
// "count". The caller is written once, after the list, and no login fields are added, so this
// works without a session.
Task<Result<>> TrackServiceJson::SetDeferredTrack(TrackText batchKey, const TrackCalls& trackCalls)
{
    ServiceLog::Trace("SetDeferredTrack called.");
    JsonFragment request;
    request.ObjectBegin();
    request.Put(Keys::BatchKey, batchKey);
    request.ObjectKey(Keys::BatchedTrackCalls);
    request.ArrayBegin();
    for (const TrackCallPtr& call : trackCalls) {
        const JsonFragment& members = membersOf(call);
        request.ObjectBegin();
        request.Put(Keys::Callback, "track." + operationOf(*call));
        // The fragment holds members without an enclosing object, hence the added braces.
        request.PutSerialized("params", "{" + members.ToString() + "}");
        request.ObjectEnd();
    }
    request.ArrayEnd();
    writeCaller(request);
    request.ObjectEnd();
    return ServiceCall("/track/setDeferredTrack", request);
}

Task<AnalyticsFlowResult> TrackServiceJson::GetAnalyticsFlow(const std::string& appId)
{
    ServiceLog::Trace("GetAnalyticsFlow called.");
    return GetAnalyticsFlow(appId, "/track/getAnalyticsFlow");
}

Task<AnalyticsFlowResult> TrackServiceJson::GetSandboxAndAnalyticsFlow(const std::string& appId)
{
    ServiceLog::Trace("GetSandboxAndAnalyticsFlow called.");
    return GetAnalyticsFlow(appId, "/track/getSandboxAndAnalyticsFlow");
}

// Both public variants end here and differ only in address. The body holds the app id alone, with
// no player or session data.
Task<AnalyticsFlowResult> TrackServiceJson::GetAnalyticsFlow(const std::string& appId, const std::string& url)
{
    return serviceClient->RequestJson(url, WebMethod::Post, JsonObject{{Keys::AppId, appId}})
        .CallbackOrForwardErrors(ServiceUtils::extracting(&readFlow));
}

// Chooses the identity fields by type; a type not named here gets the standard set. The
// comparisons are case-sensitive, so a misspelt type silently falls through to the last branch.
void TrackServiceJson::writeTail(JsonFragment& request, const std::string& trackType) const
{
    // The one kind that skips writeLogin, and therefore the one submit can send before a session
    // exists.
    if (trackType == "auth") {
        writeCaller(request);
    } else if (trackType == "socialNetworkTransition") {
        writeCaller(request);
        writeLogin(request, Keys::PrimarySn, Keys::PrimaryQid);
    } else if (trackType == "messageSendKey") {
        // Sends the client id without the player id, unlike the branches that use writeCaller.
        request.Put(Keys::ClientId, clientIdText());
        writeLogin(request, Keys::FromPrimarySn, Keys::FromPrimaryQid);
        request.Put(Keys::OverrideSnid, Keys::DefaultOverrideSNID);
    } else if (trackType == "message") {
        writeCaller(request);
        request.Put(Keys::OverrideSnid, Keys::DefaultOverrideSNID);
        writeLogin(request, Keys::FromPrimarySn, Keys::FromPrimaryQid);
    } else if (trackType == "messageClickSendKey") {
        // Writes the login twice under different keys: once as the primary pair within the
        // standard set and once as the target pair.
        WriteStandardProps(request);
        writeLogin(request, Keys::TargetPrimarySn, Keys::TargetPrimaryQid);
    } else if (trackType == "messageClick") {
        // Takes the fixed override network, whereas the standard set takes the one from the
        // session.
        request.Put(Keys::OverrideSnid, Keys::DefaultOverrideSNID);
        writeCaller(request);
        writeLogin(request, Keys::TargetPrimarySn, Keys::TargetPrimaryQid);
    } else {
        WriteStandardProps(request);
    }
}

// Needs a session despite the check on its first line: without one the override is skipped, and
// writeLogin then throws.
void TrackServiceJson::WriteStandardProps(JsonFragment& request) const
{
    if (const SessionPtr session = serviceClient->Session())
        request.Put(Keys::OverrideSnid, static_cast<int>(session->Snid));
    writeLogin(request, Keys::PrimarySn, Keys::PrimaryQid);
    writeCaller(request);
}

// Never throws for want of a session, because playerText has a fallback. Both ids are written as
// text.
void TrackServiceJson::writeCaller(JsonFragment& request) const
{
    request.Put(Keys::Qid, playerText());
    request.Put(Keys::ClientId, clientIdText());
}

// Writes the network and the qid as numbers. A session qid that is not numeric raises a
// FormatException from qidNumber.
void TrackServiceJson::writeLogin(JsonFragment& request, const char* networkKey, const char* qidKey) const
{
    const SessionPtr session = serviceClient->Session();
    if (!session)
        throw FormatException("There is no qid before the login.");
    request.Put(networkKey, static_cast<int>(session->Snid));
    request.Put(qidKey, TrackUtils::qidNumber(session->Qid));
}

// Prefers the player id over the session's qid, so the qid written by writeCaller may differ from
// the one written by writeLogin.
std::string TrackServiceJson::playerText() const
{
    const SessionPtr session = serviceClient->Session();
    // Before the login, a default-constructed Qid stands for the player.
    if (!session)
        return Qid().ToString();
    return session->HasPlayerId ? session->PlayerId.ToString() : session->Qid.ToString();
}

// Converts the enum to its number first, so a client id with value 3 is sent as "3".
std::string TrackServiceJson::clientIdText() const
{
    return std::to_string(static_cast<int>(deviceInfoDetector->ClientId()));
}

} // namespace sdk
