#pragma once

#include "sdk/net/IWebRequest.h"
#include "sdk/net/IWebResponse.h"
#include "sdk/net/WebResult.h"
#include "sdk/velk/VelkResponse.h"

namespace sdk {

/// One batch of calls on its way to the gateway. Every call gets exactly one response.
class VelkRequestV2 : public std::enable_shared_from_this<VelkRequestV2> {
public:
    static constexpr const char* ERROR_TYPE_NETWORK_ERROR = "NETWORK_ERROR";
    static constexpr const char* ERROR_TYPE_JSON_ERROR = "JSON_ERROR";
    static constexpr const char* ERROR_TYPE_VELK_ERROR = "VELK_ERROR";
    static constexpr const char* ERROR_TYPE_CORRUPT_RESPONSE = "CORRUPT_RESPONSE";

    /// `token` holds the credentials, if any.
    VelkRequestV2(platform::List<VelkCallV2> v2calls, const JsonObject& token, const std::string& apiVersion);
    void Start();
    void EverythingFailed(const std::string& errorMessage, const std::string& errorType);
    void OnResponse(const IWebRequest& request, const IWebResponse& webResponse);

    bool hasFinished = false;

private:
    void transferEnded(const Task<WebResult>& task);
    void readAnswer(const IWebRequest& request, const std::string& text);
    bool isAwaited();
    void finish();

    std::shared_ptr<IWebRequest> webRequest;
    platform::List<VelkCallV2> batchedCallStore;
};

} // namespace sdk
