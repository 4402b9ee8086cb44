#pragma once

#include "sdk/json/JsonValue.h"
#include "sdk/net/WebMethod.h"
#include "sdk/services/ServiceClientResult.h"
#include "sdk/tasks/Task.h"

namespace sdk {

class ServiceSession;

/// The one road from the SDK to the service back end.
// TODO(sdk services): the other requests, the session's setter and the client itself are missing.
class IServiceClient {
public:
    virtual ~IServiceClient() = default;

    virtual bool HasUserAuth() const = 0;
    virtual std::shared_ptr<ServiceSession> Session() const = 0;
    virtual Task<ServiceClientResult<JsonObject>> RequestJson(
        const std::string& uri, WebMethod method, const JsonObject& requestParams) = 0;

    /// Raised when a session is set and the client then has user authentication.
    Signal<> Ready;
};

} // namespace sdk
