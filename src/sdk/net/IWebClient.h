#pragma once

#include "sdk/net/IWebRequest.h"

namespace sdk {

/// Creates web requests, and repeats their events.
class IWebClient : public IDisposable, public WebEvents {
public:
    /// May change a request just before it goes out.
    using Hook = std::function<void(IWebRequest&)>;

    virtual Hook RewriteHook() const = 0;
    virtual void SetRewriteHook(Hook hook) = 0;

    /// A form post.
    virtual std::shared_ptr<IWebRequest> CreateRequest(
        const std::string& url, const std::optional<StringMap>& parameters) = 0;
    virtual std::shared_ptr<IWebRequest> CreateRequest(
        WebMethod method, const std::string& url, std::optional<std::string> payload) = 0;

    /// Given to each request as it is created.
    bool HoldCompletion = false;
};

} // namespace sdk
