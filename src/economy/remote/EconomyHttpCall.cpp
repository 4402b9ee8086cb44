#include "economy/remote/EconomyHttpCall.h"

#include "economy/core/EconomyConfiguration.h"
#include "economy/core/JsonText.h"
#include "economy/model/EconomyPlayer.h"
#include "platform/base/Strings.h"
#include "platform/device/Device.h"
#include "platform/templates/Description.h"
#include "sdk/net/ApiGateway.h"
#include "sdk/net/Masking.h"

#include <stdexcept>

namespace economy {

REGISTER_COMPONENT(EconomyHttpCall, platform::Component);

platform::Ref<EconomyHttpCall> EconomyHttpCall::Create()
{
    return platform::SceneObject::create("EconomyHttpCall")->addComponent<EconomyHttpCall>();
}

void EconomyHttpCall::Refuse(const std::string& address) const
{
    if (finished)
        throw std::logic_error("Please initiate another EconomyHttpCall. The current call is already finished");
    if (address.empty())
        throw std::invalid_argument("Please add a url to call for Marrowfen.");
}

void EconomyHttpCall::QGCall(const std::string& address, const JsonMap& payload, const HeaderMap& headers,
    const std::string& method, QorvexHttpCallback callback)
{
    Refuse(address);
    std::optional<std::string> body;
    if (payload && !payload->empty())
        body = JsonText::Write(payload);
    auto request = QorvexEconomyRequest::Create(method, address, std::move(body));
    for (const auto& [name, value] : headers)
        AddHeaderToWebRequest(name, value, *request);
    Start(request, std::move(callback));
}

void EconomyHttpCall::QGCallEncodedPayload(
    const std::string& address, const Text& payload, const std::string& method, QorvexHttpCallback callback)
{
    Refuse(address);
    auto request = QorvexEconomyRequest::Create(method, address, payload.value_or(""));
    const EconomyConfiguration& config = EconomyConfiguration::GetInstance();
    const auto& player = config.EconomyPlayer();
    const Text qid = player ? player->Qid() : std::nullopt;
    const Text token = player ? player->Token() : std::nullopt;
    const Snid snid = player ? player->GetSnid() : Snid::None;
    AddHeaderToWebRequest("x-authorization-appid", std::to_string(config.GameId()), *request);
    AddHeaderToWebRequest("x-authorization-qid", qid, *request);
    AddHeaderToWebRequest("x-authorization-token", token, *request);
    AddHeaderToWebRequest("x-authorization-snid", std::string(platform::enumName(snid)), *request);
    AddHeaderToWebRequest("Authorization", token ? Text("Token " + *token) : std::nullopt, *request);
    AddHeaderToWebRequest("Content-Type", std::string("application/x-www-form-urlencoded"), *request);
    AddHeaderToWebRequest("Accept", std::string("*/*"), *request);
    Start(request, std::move(callback));
}

void EconomyHttpCall::AddHeaderToWebRequest(const std::string& name, const Text& value, QorvexEconomyRequest& request)
{
    if (name.empty() || !value)
        return;
    const std::string key = platform::toLower(platform::trim(name));
    const std::string trimmed = platform::trim(*value);
    headersForDescription[key].push_back(trimmed);
    request.headers.Add(key, trimmed);
}

std::string EconomyHttpCall::GetHeaderFromQGCall(const std::string& name) const
{
    const auto* values = headersForDescription.find(platform::toLower(platform::trim(name)));
    return values && !values->empty() ? values->front() : std::string();
}

std::string EconomyHttpCall::webRequestDescription(const QorvexEconomyRequest& request) const
{
    const auto masked = [this](
                            const char* name) { return sdk::maskHeader("authorization", GetHeaderFromQGCall(name)); };
    const std::string headers = "x-authorization-appid: " + GetHeaderFromQGCall("x-authorization-appid")
        + " x-authorization-qid: " + GetHeaderFromQGCall("x-authorization-qid") + " x-authorization-token: "
        + masked("x-authorization-token") + " x-authorization-snid: " + GetHeaderFromQGCall("x-authorization-snid")
        + " Authorization: " + masked("Authorization") + " Content-Type: " + GetHeaderFromQGCall("Content-Type")
        + " Accept: " + GetHeaderFromQGCall("Accept");
    return "url: " + request.uri.text + " method: " + request.method + " headers: " + headers
        + " payloadString: " + sdk::maskCredentials(request.Text());
}

void EconomyHttpCall::CheckInternetConnection(QorvexHttpCallback callback)
{
    if (platform::Device::reachability() == platform::Reachability::NotReachable) {
        if (callback)
            callback(nullptr);
        return;
    }
    Start(QorvexEconomyRequest::Create("GET", sdk::ApiGateway::baseUrl, std::string()), std::move(callback));
}

void EconomyHttpCall::Start(const std::shared_ptr<QorvexEconomyRequest>& request, QorvexHttpCallback callback)
{
    request->Send();
    startRoutine(WaitForRequest(request, std::move(callback)), "WaitForRequest");
}

platform::Routine EconomyHttpCall::WaitForRequest(
    std::shared_ptr<QorvexEconomyRequest> request, QorvexHttpCallback callback)
{
    while (!request->IsDone())
        co_yield platform::nextFrame;
    finished = true;
    if (callback)
        callback(request);
    // One object a call: nothing refers to it once its callback has run.
    platform::destroy(sceneObject());
}

} // namespace economy
