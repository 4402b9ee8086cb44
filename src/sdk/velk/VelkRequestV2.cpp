#include "sdk/velk/VelkRequestV2.h"

#include "platform/base/DataNode.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "sdk/json/CollectionsUtil.h"
#include "sdk/json/Json.h"
#include "sdk/net/IWebClient.h"
#include "sdk/net/Masking.h"
#include "sdk/net/NetPackage.h"
#include "sdk/services/Packages.h"
#include "sdk/services/QorvexConstants.h"
#include "sdk/tasks/TaskExceptions.h"
#include "sdk/util/Action.h"
#include "sdk/velk/VelkClientV2.h"

#include <utility>

namespace sdk {

using platform::formatText;
using platform::logError;
using platform::logInfo;

namespace {

constexpr const char* corruptResponse = "corrupt response";

JsonValue parse(const std::string& text)
{
    try {
        return Json::Deserialize(text);
    } catch (const std::exception&) {
        logError("Cannot deserialize json received from VELK.");
        return {};
    }
}

void respond(const VelkCallV2& call, const VelkResponse& response)
{
    if (call.callback)
        runGuarded(call.methodName, [&] { call.callback(response); });
}

} // namespace

VelkRequestV2::VelkRequestV2(platform::List<VelkCallV2> v2calls, const JsonObject& token, const std::string& apiVersion)
    : batchedCallStore(std::move(v2calls))
{
    JsonObject batch;
    if (!token.empty())
        batch.set("t", token.valueOr("nat", token));
    JsonList calls;
    for (const VelkCallV2& call : batchedCallStore)
        calls.push_back(JsonObject{{"m", call.methodName}, {"al", call.arguments}});
    batch.set("c", std::move(calls));

    const StringMap form{{"v", apiVersion}, {"p", Json::Serialize(batch)}};
    webRequest = Packages::Net->WebClient()->CreateRequest(QorvexConstants::VelkUrl, form);
}

void VelkRequestV2::Start()
{
    if (!hasFinished)
        webRequest->Send().Callback(
            [self = shared_from_this()](const Task<WebResult>& task) { self->transferEnded(task); });
}

void VelkRequestV2::EverythingFailed(const std::string& errorMessage, const std::string& errorType)
{
    for (const VelkCallV2& call : std::exchange(batchedCallStore, {}))
        respond(call, VelkResponse(errorMessage, errorType));
}

void VelkRequestV2::OnResponse(const IWebRequest& request, const IWebResponse& webResponse)
{
    if (!isAwaited()) {
        logInfo("Velk Request is not in progress, move on and clear batchedCallStore");
    } else if (webResponse.GetHeader("ERROR-CATEGORY")) {
        const std::string message = webResponse.GetHeader("ERROR-MESSAGE").value_or("");
        logError(formatText("Connection to velk failed: {0}", message));
        EverythingFailed(message, ERROR_TYPE_NETWORK_ERROR);
    } else {
        readAnswer(request, webResponse.Text());
    }
    finish();
}

void VelkRequestV2::transferEnded(const Task<WebResult>& task)
{
    std::string failure = "Web request Error";
    if (task.IsFaulted()) {
        logError(formatText("Response - Service Call to {0} resulted in an exception.", toText(firstInnerError(task))));
    } else if (task.IsCanceled()) {
        logError("Response - Service Call to was canceled.");
    } else {
        const WebResult& result = task.Result();
        logInfo(formatText("Response - Service Call to completed: {0}", toText(result.Response)));
        if (result.IsSuccessful())
            return OnResponse(*result.Request, *result.Response);
        logError(failure);
        if (result.Response)
            failure = result.Response->GetHeader("ERROR-MESSAGE").value_or(failure);
    }
    if (isAwaited())
        EverythingFailed(failure, ERROR_TYPE_NETWORK_ERROR);
    finish();
}

void VelkRequestV2::readAnswer(const IWebRequest& request, const std::string& text)
{
    const JsonValue parsed = parse(text);
    const JsonObject* answer = parsed.as<JsonObject>();
    if (!answer) {
        logError("Corrupt response received from VELK.  The following log errors are the request parameters and then "
                 "the response text.");
        logError(Json::Serialize(maskCredentials(request.Text().value_or(""))));
        logError(maskCredentials(text));
        return EverythingFailed(corruptResponse, ERROR_TYPE_JSON_ERROR);
    }
    if (answer->contains("error")) {
        logError("Error found in the response from velk: " + maskCredentials(Json::Serialize(answer->at("error"))));
        return EverythingFailed("error", ERROR_TYPE_VELK_ERROR);
    }

    const JsonList entries = CollectionsUtil::GetOrDefault<JsonList>(*answer, "calls");
    if (entries.empty()) {
        logError("Error found in the response from velk: either responsePayload did not have any 'calls' key or the "
                 "'calls' value cannot be deserialized to List");
    }
    for (const JsonValue& entry : entries) {
        if (batchedCallStore.empty())
            break;
        const VelkCallV2 call = batchedCallStore[0];
        batchedCallStore.removeAt(0);
        respond(call, VelkResponse(entry.as<JsonObject>() ? *entry.as<JsonObject>() : JsonObject()));
    }
    // These are the calls that the answer left out.
    EverythingFailed(corruptResponse, ERROR_TYPE_CORRUPT_RESPONSE);
}

bool VelkRequestV2::isAwaited()
{
    return VelkClientV2::Singleton()->IsInProgressRequests(shared_from_this());
}

void VelkRequestV2::finish()
{
    batchedCallStore.clear();
    hasFinished = true;
    VelkClientV2::Singleton()->RemoveInProgressRequest(shared_from_this());
}

} // namespace sdk
