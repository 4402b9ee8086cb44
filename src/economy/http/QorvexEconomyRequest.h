#pragma once

#include "economy/http/QorvexEconomyHeaders.h"
#include "economy/http/QorvexEconomyResponse.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace economy {

enum class QorvexEconomyRequestState { Waiting = 0, Reading = 1, Done = 2 };

/// An absolute http or https address, taken apart.
struct QorvexEconomyAddress {
    /// Throws an argument error for anything else.
    static QorvexEconomyAddress Parse(const std::string& address);
    /// Another address given relative to this one, as a Location header may.
    QorvexEconomyAddress Resolve(const std::string& reference) const;
    /// Scheme, host and port.
    std::string Origin() const;

    std::string text;
    std::string scheme;
    std::string userInfo;
    std::string host;
    int port = 80;
    std::string pathAndQuery = "/";
};

/// Why an exchange ended without an answer.
struct QorvexEconomyFailure {
    enum class Kind {
        /// No connection could be made; nothing was sent.
        Connect,
        /// The connection broke while the request or the answer was on its way.
        Io,
        /// The answer could not be read, or it could not be followed.
        Protocol,
    };
    Kind kind;
    std::string message;
};

/// One HTTP exchange of the economy library: the request and, once it is done, its response or why there is none.
class QorvexEconomyRequest : public std::enable_shared_from_this<QorvexEconomyRequest> {
public:
    using ResponseHandler = std::function<void(std::shared_ptr<QorvexEconomyResponse>)>;

    /// Makes the one kind of request that the library sends.
    static std::shared_ptr<QorvexEconomyRequest> Create(const std::string& method, const std::string& address);
    static std::shared_ptr<QorvexEconomyRequest> Create(
        const std::string& method, const std::string& address, std::optional<std::string> body);

    QorvexEconomyRequest(std::string method, const std::string& address, std::optional<std::string> body = {});
    virtual ~QorvexEconomyRequest() = default;

    /// Starts the exchange; a request goes out once.
    void Send();

    virtual std::string CalculateHash(const std::string& text) = 0;
    virtual void SendAsync() = 0;
    /// Starts the request and hands its response, or none, to the handler on the main thread.
    virtual void Send(ResponseHandler handler) = 0;

    /// The body as UTF-8 text, empty when there is none; setting none leaves no body.
    std::string Text() const { return bytes.value_or(""); }
    void SetText(std::optional<std::string> text) { bytes = std::move(text); }

    bool IsDone() const { return isDone; }

    std::string method;
    std::string protocol = "HTTP/1.1";
    std::optional<std::string> bytes;
    QorvexEconomyAddress uri;
    std::shared_ptr<QorvexEconomyResponse> response;
    /// One more than the number of attempts an exchange makes.
    int maximumRedirects = 8;
    bool acceptGzip = false;
    bool useCache = false;
    std::optional<QorvexEconomyFailure> exception;
    QorvexEconomyRequestState state = QorvexEconomyRequestState::Waiting;
    /// When set, a redirect's target is told here and not followed.
    std::function<void(const std::string&)> OnRedirect;
    QorvexEconomyHeaders headers;
    bool enableCookies = true;
    bool sent = false;

protected:
    bool isDone = false;
};

} // namespace economy
