#pragma once

#include "platform/base/Delegate.h"
#include "platform/base/OrderedMap.h"
#include "platform/net/TransferOptions.h"
#include "platform/net/WebForm.h"
#include "platform/scene/Awaitable.h"

#include <memory>
#include <string>

namespace platform {

class HttpTransfer;

/// One HTTP exchange, which never blocks a frame. A routine can yield it. Dropping the last handle abandons it.
class WebRequest : public Awaitable {
public:
    using Headers = OrderedMap<std::string, std::string>;

    /// Addresses on this host go to the server that the engine was given. Stored addresses thus stay valid when that
    /// server's port changes between runs.
    static constexpr std::string_view localServer = "http://game.localhost";

    static Shared<WebRequest> get(std::string url, Headers headers = {});
    static Shared<WebRequest> post(std::string url, const WebForm& form, Headers headers = {});
    static Shared<WebRequest> send(std::string method, std::string url, std::string body, Headers headers = {});
    static Shared<WebRequest> send(
        std::string method, std::string url, std::string body, Headers headers, const TransferOptions& options);

    /// Makes a request that has not started. Use the functions above.
    WebRequest(std::string method, std::string url, std::string body, Headers headers, TransferOptions options = {});
    ~WebRequest() override;

    const std::string& method() const { return m_method; }
    const std::string& url() const { return m_url; }
    const std::string& requestBody() const { return m_requestBody; }
    const Headers& requestHeaders() const { return m_requestHeaders; }

    /// Never true before the network has been polled, so never in the call that starts the request.
    bool isDone() const override { return m_isDone; }
    bool failed() const { return !m_error.empty(); }
    /// Empty on success. A status outside 200-299 reads like "404: Not Found".
    const std::string& error() const { return m_error; }
    /// 0 when no reply arrived.
    int status() const { return m_status; }
    /// The reply's body, be it text or bytes; an error page too.
    const std::string& text() const { return m_body; }
    /// Names are in upper case, and "STATUS" holds the status line.
    const Headers& responseHeaders() const { return m_responseHeaders; }
    /// The headers as they came, with `TransferOptions::receivedHeaders`.
    const HeaderLines& receivedHeaders() const { return m_receivedHeaders; }
    /// Nothing was sent, since no connection could be made.
    bool connectFailed() const { return m_connectFailed; }
    float progress() const;
    float uploadProgress() const;

    /// Ends the request at once, as failed.
    void abort();

    /// Lets a test see each request before it goes out. If the callback answers it or holds it, it stays off the wire.
    static void setInterceptor(Delegate<void(WebRequest&)> interceptor);
    /// These take effect at the next poll.
    void answer(std::string body, int status = 200, const HeaderLines& headers = {});
    void fail(std::string error);
    /// Leaves the request open until it is answered. Meanwhile it does not count as in flight, so time passes.
    void hold() { m_isHeld = true; }

    /// Moves every request on, waiting at most that long for traffic. The engine does so once a frame.
    static void pollAll(int waitMilliseconds = 0);
    /// Lets the transfers go as far as they can without waiting, and leaves their results to the next poll.
    static void sendAll();
    static bool anyInFlight();
    static void abortAll();

private:
    void start();
    void startTransfer();
    void poll();
    void takeResult();

    std::string m_method;
    std::string m_url;
    std::string m_requestBody;
    Headers m_requestHeaders;
    TransferOptions m_options;

    std::unique_ptr<HttpTransfer> m_transfer;
    bool m_isHeld = false;
    bool m_isAnswered = false;
    bool m_isDone = false;

    int m_status = 0;
    std::string m_error;
    std::string m_body;
    Headers m_responseHeaders;
    HeaderLines m_receivedHeaders;
    bool m_connectFailed = false;
};

} // namespace platform
