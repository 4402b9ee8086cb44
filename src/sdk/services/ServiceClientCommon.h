#pragma once

#include "sdk/services/IServiceClient.h"

namespace sdk {

/// The part of a service client that keeps the session, and encodes and decodes JSON.
class ServiceClientCommon : public ServiceClientBase {
public:
    bool HasUserAuth() const override { return session && session->HasToken; }
    SessionPtr Session() const override { return session; }

    Task<JsonReply> RequestJson(const std::string& uri, WebMethod method, const RequestParams& requestParams,
        const SessionPtr& overrideSession = nullptr) override;
    Task<JsonReply> RequestJsonWithString(
        const std::string& uri, WebMethod method, const std::string& request) override;
    Task<TextReply> RequestString(const std::string& uri, WebMethod method, const RequestParams& requestParams,
        const SessionPtr& overrideSession = nullptr) override;
    Task<TextReply> RequestString(const std::string& uri, WebMethod method, const std::string& request) override;
    Task<TextReply> SimpleRequestString(const std::string& uri, WebMethod method, const RequestParams& requestParams,
        const StringMap& headers) override;
    Task<JsonReply> SimpleRequestJson(const std::string& uri, WebMethod method, const RequestParams& requestParams,
        const StringMap& headers) override;

    Task<> WaitForReady() const override { return waitForReadySrc.Task(); }
    void SetInternalAuth(std::string appSecret) override { AppSecret = std::move(appSecret); }
    void SetSession(SessionPtr newSession) override;
    void SetAdditionnalHeaders(StringMap headers) override { additionalHeaders = std::move(headers); }

    std::optional<std::string> AppSecret;

protected:
    using Body = std::optional<std::string>;

    virtual Task<TextReply> DoRequest(
        const std::string& uri, WebMethod method, const Body& jsonStr, const SessionPtr& overrideSession) = 0;
    virtual Task<TextReply> DoSimpleRequest(
        const std::string& uri, WebMethod method, const Body& jsonStr, const StringMap& headers) = 0;

    StringMap additionalHeaders;

private:
    void checkReady();
    void updateReadySource();

    SessionPtr session;
    TaskCompletionSource<> waitForReadySrc;
    std::vector<Subscription> tokenListeners;
};

} // namespace sdk
