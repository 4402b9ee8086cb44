#pragma once

#include "economy/core/DictionaryUtils.h"
#include "economy/http/QorvexEconomyRequest.h"
#include "platform/base/OrderedMap.h"
#include "platform/scene/Component.h"

#include <functional>

namespace economy {

/// Sends one request of the REST transport and calls back on the main thread when it is done. One object and one
/// component a call; the object goes once its callback has run.
class EconomyHttpCall : public platform::Component {
public:
    using QorvexHttpCallback = std::function<void(std::shared_ptr<QorvexEconomyRequest>)>;
    using HeaderMap = platform::OrderedMap<std::string, Text>;

    /// A new object named "EconomyHttpCall" with the component on it.
    static platform::Ref<EconomyHttpCall> Create();

    /// Sends the payload as JSON, when there is one, with the headers.
    void QGCall(const std::string& address, const JsonMap& payload, const HeaderMap& headers, const std::string& method,
        QorvexHttpCallback callback);
    /// Sends a form body with the player's login headers.
    void QGCallEncodedPayload(
        const std::string& address, const Text& payload, const std::string& method, QorvexHttpCallback callback);
    /// The first value sent under the name, or the empty text.
    std::string GetHeaderFromQGCall(const std::string& name) const;
    /// The request for a log, its login values hidden.
    std::string webRequestDescription(const QorvexEconomyRequest& request) const;
    /// Calls back with no request when the network is unreachable, else with the answer of the gateway's address.
    void CheckInternetConnection(QorvexHttpCallback callback);

    bool IsFinished() const { return finished; }

private:
    void Refuse(const std::string& address) const;
    void AddHeaderToWebRequest(const std::string& name, const Text& value, QorvexEconomyRequest& request);
    void Start(const std::shared_ptr<QorvexEconomyRequest>& request, QorvexHttpCallback callback);
    platform::Routine WaitForRequest(std::shared_ptr<QorvexEconomyRequest> request, QorvexHttpCallback callback);

    bool finished = false;
    platform::OrderedMap<std::string, platform::List<std::string>> headersForDescription;
};

} // namespace economy
