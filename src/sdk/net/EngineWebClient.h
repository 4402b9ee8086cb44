#pragma once

#include "sdk/net/IWebClient.h"
#include "sdk/net/NetSettings.h"

namespace sdk {

/// The web client over the engine's HTTP. Made with std::make_shared.
class EngineWebClient : public IWebClient, public std::enable_shared_from_this<EngineWebClient> {
public:
    explicit EngineWebClient(std::shared_ptr<NetSettings> settings)
        : settings(std::move(settings))
    {
    }

    Hook RewriteHook() const override { return rewriteHook; }
    void SetRewriteHook(Hook hook) override { rewriteHook = std::move(hook); }
    std::shared_ptr<IWebRequest> CreateRequest(
        const std::string& url, const std::optional<StringMap>& parameters) override;
    std::shared_ptr<IWebRequest> CreateRequest(
        WebMethod method, const std::string& url, std::optional<std::string> payload) override;
    void Dispose() override {}

private:
    std::shared_ptr<NetSettings> settings;
    Hook rewriteHook;
};

} // namespace sdk
