#pragma once

#include "economy/core/DictionaryUtils.h"
#include "economy/http/TcpClientRequest.h"

#include <memory>
#include <optional>
#include <string>

namespace economy {

class QSRRequest;

/// Hears a finished gateway call on the main thread.
class IQSRCallback {
public:
    virtual ~IQSRCallback() = default;
    virtual void Handle(
        int statusCode, QorvexEconomyHeaders& headers, const std::string& responseBody, const QSRRequest& request) = 0;
};

/// One call of a gateway method: a JSON POST to the gateway's address for the plugin and the method.
class QSRRequest : public TcpClientRequest {
public:
    /// "Plugin.method" goes to the gateway's address followed by "Plugin/method".
    static std::shared_ptr<QSRRequest> CreateFromVelkV2(const std::string& pluginMethod, const JsonMap& parameters,
        const economy::Text& sessionToken, std::shared_ptr<IQSRCallback> callback);

    QSRRequest(const std::string& method, const std::string& address, const JsonMap& parameters,
        const economy::Text& sessionToken, std::shared_ptr<IQSRCallback> callback);

    using TcpClientRequest::Send;
    /// Hands the request to the pump, which calls back once it is over.
    void Send();

    /// The address and the body with every secret hidden, for the log.
    std::string Description() const;

    /// The body's text with the tokens, receipts, signatures and the device's id hidden.
    static std::string MaskedPayload(const JsonMap& parameters);
    /// A reply's body for the log, its secrets hidden in the same way, whether or not it is wrapped in a string.
    static std::string MaskedReply(const std::string& body);

private:
    static void RequestFinished(const std::shared_ptr<QSRRequest>& request);

    std::shared_ptr<IQSRCallback> callback;
    std::string maskedBody;
};

} // namespace economy
