#include "economy/remote/QSRRequest.h"

#include "core/data/Data.h"
#include "economy/core/EconomyLog.h"
#include "economy/core/JsonText.h"
#include "economy/http/QorvexEconomySimpleWeb.h"
#include "platform/base/Strings.h"
#include "sdk/net/ApiGateway.h"
#include "sdk/net/Masking.h"
#include "services/identity/QdkManager.h"

#include <stdexcept>

namespace economy {

namespace {

/// The network the SDK session was opened with, when there is no session.
constexpr int defaultNetworkId = 24;
constexpr std::string_view hidden = "***";

/// Whether a key's value would let a reader of the log act as the player, claim a purchase or tell the device.
bool isSecretKey(const std::string& key, bool inDevice)
{
    const std::string name = platform::toLower(key);
    for (const char* part : {"token", "signature", "receipt", "digest", "password", "secret"}) {
        if (platform::containsText(name, part))
            return true;
    }
    return inDevice && name == "id";
}

platform::Value masked(const platform::Value& value, bool inDevice = false)
{
    if (value.is<JsonMap>() && value.as<JsonMap>()) {
        JsonMap copy = newJsonMap();
        for (const auto& [key, member] : *value.as<JsonMap>()) {
            const bool secret = isSecretKey(key, inDevice);
            copy->set(key,
                secret && !member.isNone() ? platform::Value(std::string(hidden)) : masked(member, key == "device"));
        }
        return copy;
    }
    if (value.is<JsonList>() && value.as<JsonList>()) {
        JsonList copy = newJsonList();
        for (const platform::Value& item : *value.as<JsonList>())
            copy->push_back(masked(item));
        return copy;
    }
    return value;
}

std::string networkId()
{
    const auto& session = casino::QdkManager::Instance()->Qsession();
    return session ? std::to_string(static_cast<int>(session->Snid)) : std::to_string(defaultNetworkId);
}

} // namespace

std::string QSRRequest::MaskedPayload(const JsonMap& parameters)
{
    return sdk::maskCredentials(JsonText::Write(masked(parameters ? platform::Value(parameters) : platform::Value())));
}

std::string QSRRequest::MaskedReply(const std::string& body)
{
    platform::Value value = JsonText::Read(body);
    const bool wrapped = value.is<std::string>();
    if (wrapped)
        value = JsonText::Read(value.as<std::string>());
    if (!value.is<JsonMap>() && !value.is<JsonList>())
        return sdk::maskCredentials(body);
    const std::string text = JsonText::Write(masked(value));
    return sdk::maskCredentials(wrapped ? JsonText::Write(platform::Value(text)) : text);
}

std::shared_ptr<QSRRequest> QSRRequest::CreateFromVelkV2(const std::string& pluginMethod, const JsonMap& parameters,
    const economy::Text& sessionToken, std::shared_ptr<IQSRCallback> callback)
{
    const platform::List<std::string> parts = platform::split(pluginMethod, '.');
    if (parts.size() != 2)
        throw std::invalid_argument("illegal format for pluginMethod");
    const std::string address = std::string(sdk::ApiGateway::baseUrl) + parts[0] + "/" + parts[1];
    return std::make_shared<QSRRequest>("POST", address, parameters, sessionToken, std::move(callback));
}

QSRRequest::QSRRequest(const std::string& method, const std::string& address, const JsonMap& parameters,
    const economy::Text& sessionToken, std::shared_ptr<IQSRCallback> callback)
    : TcpClientRequest(method, address)
    , callback(std::move(callback))
    , maskedBody(MaskedPayload(parameters))
{
    SetText(JsonText::Write(parameters));
    EconomyLog::i("QSR-Request-URL", address);
    EconomyLog::i("QSR-Request-Payload", maskedBody);
    const bool hasToken = sessionToken && !sessionToken->empty();
    EconomyLog::i("QSR-REQUEST-Token", hasToken ? "present" : "absent");
    if (hasToken)
        headers.Set("Authorization", "token " + *sessionToken);
    headers.Set("Content-Type", "application/json");
    headers.Set("Network-Id", networkId());
    headers.Set("App-Id", casino::Data::qAppId);
}

std::string QSRRequest::Description() const
{
    return "RequestUri: " + sdk::maskCredentials(uri.text) + " Payload: " + maskedBody;
}

void QSRRequest::Send()
{
    auto self = std::static_pointer_cast<QSRRequest>(shared_from_this());
    QorvexEconomySimpleWeb::Instance()->Send(
        shared_from_this(), [self](std::shared_ptr<QorvexEconomyRequest>) { RequestFinished(self); });
}

void QSRRequest::RequestFinished(const std::shared_ptr<QSRRequest>& request)
{
    if (!request->callback)
        return;
    if (const auto& response = request->response) {
        EconomyLog::i("QSR-Response-Status", std::to_string(response->status));
        const std::string body = response->Text();
        EconomyLog::i("QSR-Response-Body", MaskedReply(body));
        request->callback->Handle(response->status, response->headers, body, *request);
        return;
    }
    QorvexEconomyHeaders headers;
    headers.Set("Error-Category", "500");
    if (request->exception && !request->exception->message.empty())
        headers.Set("Error-Message", request->exception->message);
    request->callback->Handle(500, headers, "", *request);
}

} // namespace economy
