#include "sdk/net/EngineWebClient.h"

#include "platform/net/WebForm.h"
#include "sdk/logging/Logger.h"
#include "sdk/net/EngineWebRequest.h"
#include "sdk/net/Masking.h"

namespace sdk {

std::shared_ptr<IWebRequest> EngineWebClient::CreateRequest(
    const std::string& url, const std::optional<StringMap>& parameters)
{
    const std::shared_ptr<IWebRequest> request = CreateRequest(WebMethod::Post, url, std::nullopt);
    if (parameters) {
        platform::WebForm form;
        for (const auto& [name, value] : *parameters)
            form.addField(name, value);
        request->SetBytes(form.body());
        request->Headers().set("Content-Type", platform::WebForm::contentType);
    }
    return request;
}

std::shared_ptr<IWebRequest> EngineWebClient::CreateRequest(
    WebMethod method, const std::string& url, std::optional<std::string> payload)
{
    Log<EngineWebClient>::Trace("Creating request for url: {0}, method: {1}, payload size: {2}", maskCredentials(url),
        method, payload ? payload->size() : 0);
    const auto request = std::make_shared<EngineWebRequest>(rewriteHook, *settings);
    request->SetMethod(method);
    request->SetUrl(url);
    request->SetBytes(std::move(payload));
    request->SetHoldCompletion(HoldCompletion);
    request->forwardOnceTo(weak_from_this());
    return request;
}

} // namespace sdk
