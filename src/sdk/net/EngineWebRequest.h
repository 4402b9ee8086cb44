#pragma once

#include "sdk/net/IWebClient.h"
#include "sdk/net/NetSettings.h"

namespace sdk {

class LegacyWebRequestWrapper;

struct InternalWebErrorEventArgs {
    std::shared_ptr<IWebRequest> Request;
    std::string Error;
    bool WillRetry = false;
};

/// A request over the engine's HTTP, with time-outs and retries of low-level failures. Main thread only.
class EngineWebRequest : public IWebRequest, public std::enable_shared_from_this<EngineWebRequest> {
public:
    static constexpr const char* ClientTimeout = "timeout exceeded";
    static constexpr const char* ClientTimeoutAndroid = "java.net.SocketTimeoutException:";
    static constexpr const char* CorruptResponse = "corrupt response";
    static constexpr const char* ApiError = "api error";
    static constexpr const char* NoInternet = "No internet connection found.";
    static constexpr const char* NoInternet2 = "The Internet connection appears to be offline.";
    static constexpr const char* NoInternet3 = "Network is unreachable";
    static constexpr const char* NoInternetAndroid = "java.net.NoRouteToHostException:";
    static constexpr const char* NoDnsPre = "Could not resolve host:";
    static constexpr const char* NoDns = "A server with the specified hostname could not be found.";
    static constexpr const char* DnsTimeoutPre = "Resolving host timed out:";
    static constexpr const char* DnsAndroidPre = "java.net.UnknownHostException:";
    static constexpr const char* ConnectionLost = "The network connection was lost.";
    static constexpr const char* SslHandshakeErrorIos =
        "An SSL error has occurred and a secure connection to the server cannot be made.";
    static constexpr const char* SslHandshakeErrorAndroid1 = "javax.net.ssl.SSLHandshakeException:";
    static constexpr const char* SslHandshakeErrorAndroid2 = "javax.net.ssl.SSLException: SSL handshake";
    static constexpr const char* HttpMethodOverrideHeader = "X-HTTP-Method-Override";

    EngineWebRequest(IWebClient::Hook rewriteHook, const NetSettings& settings);

    std::string Url() const override { return url; }
    void SetUrl(std::string value) override { url = std::move(value); }
    WebMethod Method() const override { return method; }
    void SetMethod(WebMethod value) override { method = value; }
    StringMap& Headers() override { return headers; }
    float Age() const override;
    float Timeout() const override { return timeout; }
    void SetTimeout(float seconds) override { timeout = seconds; }
    float ProgressTimeout() const override { return progressTimeout; }
    void SetProgressTimeout(float seconds) override { progressTimeout = seconds; }
    std::optional<std::string> Bytes() const override { return bytes; }
    void SetBytes(std::optional<std::string> value) override { bytes = std::move(value); }
    bool HoldCompletion() const override { return holdCompletion; }
    void SetHoldCompletion(bool hold) override;

    Task<WebResult> Send() override;
    bool HasSent() const override { return sent; }
    float Progress() const override;
    float UploadProgress() const override;
    std::string ToString() const override;

    /// Does not stop the transfer.
    void Dispose() override { request = nullptr; }

    /// The current attempt's transfer.
    const std::shared_ptr<LegacyWebRequestWrapper>& LegacyRequest() const { return request; }

    static WebError GetWebError(std::string_view error);
    static bool IsRetryableLowLevelNetworkError(std::string_view error);
    static int ParseiOSErrorCodeFromErrorString(std::string_view error);

    Signal<const WebRequestEventArgs&> OnConnectionLost;
    Signal<const InternalWebErrorEventArgs&> OnInternalWebError;

private:
    struct Attempt {
        TaskCompletionSource<WebResult> source;
        bool isPlainGet;
        int retriesLeft;
        std::shared_ptr<LegacyWebRequestWrapper> transfer;
    };

    void askForEnvelope();
    void start(Attempt attempt);
    void attemptEnded(const Attempt& attempt, const Task<bool>& run, bool timedOut);

    /// None when another attempt has taken over.
    std::optional<WebResult> outcomeOf(const Attempt& attempt, const Task<bool>& run, bool timedOut);
    std::optional<WebResult> retryOrGiveUp(Attempt attempt);
    WebResult GetResult(const LegacyWebRequestWrapper& transfer);
    WebResult retryableFailure(WebError error, std::string message);
    WebResult timeoutFailure();
    std::string maskedUrl() const;

    std::shared_ptr<LegacyWebRequestWrapper> request;
    float sentTime = 0;
    IWebClient::Hook rewriteHook;
    bool sent = false;
    int maxRetries;
    bool holdCompletion = false;
    std::string url;
    WebMethod method = WebMethod::Get;
    float timeout;
    float progressTimeout;
    StringMap headers;
    std::optional<std::string> bytes;
};

} // namespace sdk
