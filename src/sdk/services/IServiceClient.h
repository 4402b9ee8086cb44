#pragma once

#include "sdk/net/WebMethod.h"
#include "sdk/services/ServiceClientResult.h"
#include "sdk/services/ServiceSession.h"
#include "sdk/tasks/Task.h"

namespace sdk {

/// A call's JSON body, or none.
using RequestParams = std::optional<JsonObject>;

/// The one road from the SDK to the service back end. A `uri` is a path below its base address. Main thread only.
class IServiceClient {
public:
    virtual ~IServiceClient() = default;

    /// Whether the installed session has a token, expired or not.
    virtual bool HasUserAuth() const = 0;
    virtual SessionPtr Session() const = 0;

    virtual Task<JsonReply> RequestJson(const std::string& uri, WebMethod method, const RequestParams& requestParams,
        const SessionPtr& overrideSession = nullptr) = 0;
    virtual Task<JsonReply> RequestJsonWithString(
        const std::string& uri, WebMethod method, const std::string& request) = 0;
    virtual Task<TextReply> RequestString(const std::string& uri, WebMethod method, const RequestParams& requestParams,
        const SessionPtr& overrideSession = nullptr) = 0;
    virtual Task<TextReply> RequestString(const std::string& uri, WebMethod method, const std::string& request) = 0;

    /// Completes once the client has user authentication.
    virtual Task<> WaitForReady() const = 0;

    /// From now on calls show the app's secret in place of a user's token.
    virtual void SetInternalAuth(std::string appSecret) = 0;
    virtual void SetSession(SessionPtr session) = 0;

    /// For the next authenticated call only.
    virtual void SetAdditionnalHeaders(StringMap headers) = 0;

    Signal<> SessionIsSet;

    /// Raised when a session or its token is set and the client then has user authentication.
    Signal<> Ready;
};

/// A service client that can also make calls without authentication.
class ServiceClientBase : public IServiceClient {
public:
    virtual Task<TextReply> SimpleRequestString(
        const std::string& uri, WebMethod method, const RequestParams& requestParams, const StringMap& headers) = 0;
    virtual Task<JsonReply> SimpleRequestJson(
        const std::string& uri, WebMethod method, const RequestParams& requestParams, const StringMap& headers) = 0;
};

} // namespace sdk
