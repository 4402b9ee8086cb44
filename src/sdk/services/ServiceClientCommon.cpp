#include "sdk/services/ServiceClientCommon.h"

#include "sdk/json/Json.h"

namespace sdk {

namespace {

/// None without parameters, and empty for parameters that cannot be written.
std::optional<std::string> serialize(const RequestParams& requestParams)
{
    try {
        return requestParams ? std::optional(Json::Serialize(*requestParams)) : std::nullopt;
    } catch (const std::exception&) {
        return "";
    }
}

Task<TextReply> couldNotSerialize()
{
    return Tasks::FromResult(TextReply(TransportError::CouldNotSerializeRequest, nullptr, nullptr, {}, {}, false));
}

JsonReply decode(const TextReply& reply)
{
    if (!reply.IsSuccessful())
        return {reply.ErrorInfo(), reply.Request, reply.Response, reply.IsRetryable};
    if (std::optional<JsonObject> object = Json::tryDeserializeObject(*reply.ResponseValue))
        return {std::move(*object), reply.Request, reply.Response};
    return {TransportError::CouldNotDeserializeResponse, reply.Request, reply.Response, {}, {}, false};
}

} // namespace

Task<JsonReply> ServiceClientCommon::RequestJson(
    const std::string& uri, WebMethod method, const RequestParams& requestParams, const SessionPtr& overrideSession)
{
    return RequestString(uri, method, requestParams, overrideSession).CallbackOrForwardErrors(decode);
}

Task<JsonReply> ServiceClientCommon::RequestJsonWithString(
    const std::string& uri, WebMethod method, const std::string& request)
{
    return RequestString(uri, method, request).CallbackOrForwardErrors(decode);
}

Task<TextReply> ServiceClientCommon::RequestString(
    const std::string& uri, WebMethod method, const RequestParams& requestParams, const SessionPtr& overrideSession)
{
    const Body body = serialize(requestParams);
    if (body == "") {
        additionalHeaders.clear();
        return couldNotSerialize();
    }
    return DoRequest(uri, method, body, overrideSession);
}

Task<TextReply> ServiceClientCommon::RequestString(const std::string& uri, WebMethod method, const std::string& request)
{
    return DoRequest(uri, method, request, nullptr);
}

Task<TextReply> ServiceClientCommon::SimpleRequestString(
    const std::string& uri, WebMethod method, const RequestParams& requestParams, const StringMap& headers)
{
    const Body body = serialize(requestParams);
    return body == "" ? couldNotSerialize() : DoSimpleRequest(uri, method, body, headers);
}

Task<JsonReply> ServiceClientCommon::SimpleRequestJson(
    const std::string& uri, WebMethod method, const RequestParams& requestParams, const StringMap& headers)
{
    return SimpleRequestString(uri, method, requestParams, headers).CallbackOrForwardErrors(decode);
}

void ServiceClientCommon::SetSession(SessionPtr newSession)
{
    session = newSession;
    SessionIsSet.raise();
    updateReadySource();
    checkReady();
    tokenListeners.push_back(newSession->TokenSet.subscribe([this] { checkReady(); }));
}

void ServiceClientCommon::checkReady()
{
    if (HasUserAuth())
        Ready.raise();
    updateReadySource();
}

void ServiceClientCommon::updateReadySource()
{
    const TaskCompletionSource<> source = waitForReadySrc;
    const bool wasReady = source.Task().IsCompleted();
    if (!wasReady && HasUserAuth())
        source.SetResult(true);
    else if (wasReady && !HasUserAuth())
        waitForReadySrc = {};
}

} // namespace sdk
