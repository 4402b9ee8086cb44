#pragma once

#include "sdk/services/ServiceClientCommon.h"

namespace sdk {

class IWebClient;
struct ServicesSettings;

/// Sends service calls through a web client, with their authentication and a time-out. It never retries.
class ServiceClient : public ServiceClientCommon {
public:
    ServiceClient(std::shared_ptr<IWebClient> webClient, std::shared_ptr<ServicesSettings> settings);

private:
    Task<TextReply> DoRequest(
        const std::string& uri, WebMethod method, const Body& jsonStr, const SessionPtr& overrideSession) override;
    Task<TextReply> DoSimpleRequest(
        const std::string& uri, WebMethod method, const Body& jsonStr, const StringMap& headers) override;

    std::shared_ptr<IWebClient> webClient;
    std::shared_ptr<ServicesSettings> settings;
    int currentRequestId = 0;
};

} // namespace sdk
