/*
 * Carries requests from start to finish through one shared list, openRequests. send puts a request
 * in the list and, unless the interceptor answers or holds it or there is no network, gives it an
 * HttpTransfer. Network drives the rest: pollAll at the start of a frame moves the transfers on
 * and takes their results, and sendAll at its end pushes new ones out. A result, an answer and a
 * failure all set m_isAnswered, which poll then turns into m_isDone; abort sets both itself.
 */
#include "platform/net/WebRequest.h"

#include "platform/base/Strings.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/System.h"
#include "platform/net/HttpTransfer.h"

namespace platform {

namespace {

// Holds no request alive: an entry turns null once the last handle is dropped, so each walk tests
// it before use.
List<Ref<WebRequest>> openRequests;
Delegate<void(WebRequest&)> requestInterceptor;

/// Gives the requests their turn each frame.
class Network : public System {
public:
    ~Network() override
    {
        // Once the system is gone nothing here polls, so open requests are ended now rather than
        // left waiting for good.
        WebRequest::abortAll();
        WebRequest::setInterceptor(nullptr);
    }

    void beginFrame() override { WebRequest::pollAll(); }
    // What the frame asked for goes out before the frame is painted, so that the reply can come meanwhile.
    void endFrame() override { WebRequest::sendAll(); }

    bool isBusy() override
    {
        constexpr int waitMilliseconds = 5;
        // The short wait lets a caller that asks repeatedly rest on the network instead of
        // spinning. The question is put again below because this poll may have finished the last
        // transfer.
        if (WebRequest::anyInFlight())
            WebRequest::pollAll(waitMilliseconds);
        return WebRequest::anyInFlight();
    }
};

/// The words after the code in a line such as "HTTP/1.1 404 Not Found".
std::string reasonOf(const std::string& statusLine)
{
    // For "HTTP/1.1 404 Not Found" the spaces are at 8 and 12, and the text from 13 on is
    // returned. "HTTP/1.1 404" has no second space and gives "HTTP error".
    const size_t code = statusLine.find(' ');
    const size_t reason = code == std::string::npos ? code : statusLine.find(' ', code + 1);
    return reason == std::string::npos ? "HTTP error" : statusLine.substr(reason + 1);
}

} // namespace

REGISTER_SYSTEM(Network);

Shared<WebRequest> WebRequest::get(std::string url, Headers headers)
{
    return send("GET", std::move(url), {}, std::move(headers));
}

Shared<WebRequest> WebRequest::post(std::string url, const WebForm& form, Headers headers)
{
    headers.set("Content-Type", WebForm::contentType);
    return send("POST", std::move(url), form.body(), std::move(headers));
}

Shared<WebRequest> WebRequest::send(std::string method, std::string url, std::string body, Headers headers)
{
    return send(std::move(method), std::move(url), std::move(body), std::move(headers), {});
}

Shared<WebRequest> WebRequest::send(
    std::string method, std::string url, std::string body, Headers headers, const TransferOptions& options)
{
    auto request =
        makeShared<WebRequest>(toUpper(method), std::move(url), std::move(body), std::move(headers), options);
    request->start();
    return request;
}

WebRequest::WebRequest(std::string method, std::string url, std::string body, Headers headers, TransferOptions options)
    : m_method(std::move(method))
    , m_url(std::move(url))
    , m_requestBody(std::move(body))
    , m_requestHeaders(std::move(headers))
    , m_options(options)
{
}

WebRequest::~WebRequest() = default;

void WebRequest::start()
{
    // Listed before the interceptor runs, since a request answered or held there still needs a
    // later poll to become done.
    openRequests.push_back(this);
    if (requestInterceptor)
        requestInterceptor(*this);
    if (m_isAnswered || m_isHeld)
        return;

    // Checked after the interceptor, so an answered request works without a connection. fail
    // leaves m_isDone to the next poll, so the caller gets its handle before the request ends.
    if (Device::reachability() == Reachability::NotReachable)
        fail("No internet connection found.");
    else
        startTransfer();
}

void WebRequest::startTransfer()
{
    std::string url = m_url;
    Headers headers = m_requestHeaders;
    const std::string server = Engine::exists() ? trimEnd(Engine::current().options().serverUrl, "/") : "";
    if (!server.empty() && (url + '/').starts_with(std::string(localServer) + '/')) {
        url.replace(0, localServer.size(), server);
        // The server still sees the name that was asked for, "game.localhost". Only the local
        // copies change, so url() and requestHeaders() stay as the caller gave them.
        headers.set("Host", std::string(localServer.substr(localServer.rfind('/') + 1)));
    }
    m_transfer = std::make_unique<HttpTransfer>(m_method, url, m_requestBody, headers, m_options);
}

float WebRequest::progress() const
{
    // Without a transfer this is 0 while the request is held or awaits its poll, and 1 once it is
    // done, even if it failed.
    return m_transfer ? m_transfer->downloadProgress() : static_cast<float>(m_isDone);
}

float WebRequest::uploadProgress() const
{
    return m_transfer ? m_transfer->uploadProgress() : static_cast<float>(m_isDone);
}

void WebRequest::abort()
{
    if (m_isDone)
        return;
    fail("Request aborted");
    // Set here rather than by poll, because abortAll has already taken the request off the list
    // that pollAll walks.
    m_isDone = true;
}

void WebRequest::setInterceptor(Delegate<void(WebRequest&)> interceptor)
{
    requestInterceptor = std::move(interceptor);
}

void WebRequest::answer(std::string body, int status, const HeaderLines& headers)
{
    m_transfer.reset();
    m_body = std::move(body);
    m_status = status;
    // This status line has no reason, so an answer of 404 ends with the error "404: HTTP error".
    m_responseHeaders = {{"STATUS", "HTTP/1.1 " + std::to_string(status)}};
    for (const auto& [name, value] : headers)
        m_responseHeaders.set(toUpper(name), value);
    m_receivedHeaders = headers;
    m_isAnswered = true;
}

void WebRequest::fail(std::string error)
{
    m_transfer.reset();
    m_error = std::move(error);
    m_isAnswered = true;
}

void WebRequest::poll()
{
    // Taking the result sets m_isAnswered, so a finished transfer makes the request done within
    // this same poll.
    if (m_transfer && m_transfer->isDone)
        takeResult();
    if (!m_isAnswered)
        return;

    // An error that is already there is kept. A request failed with an empty text still has status
    // 0, which is outside the range, so it counts as failed too.
    if (m_error.empty() && (m_status < 200 || m_status > 299))
        m_error = std::to_string(m_status) + ": " + reasonOf(m_responseHeaders.valueOr("STATUS"));
    m_isDone = true;
}

void WebRequest::takeResult()
{
    m_status = m_transfer->status;
    m_error = std::move(m_transfer->error);
    m_body = std::move(m_transfer->responseBody);
    m_responseHeaders = std::move(m_transfer->responseHeaders);
    m_receivedHeaders = std::move(m_transfer->receivedHeaders);
    m_connectFailed = m_transfer->connectFailed;
    // Dropped last, after its fields have been moved out. From here on the request no longer
    // counts as in flight.
    m_transfer.reset();
    m_isAnswered = true;
}

void WebRequest::pollAll(int waitMilliseconds)
{
    // One call moves all transfers on together, so the wait is spent once and not per request.
    if (anyInFlight())
        HttpTransfer::performAll(waitMilliseconds);
    for (const Ref<WebRequest>& request : openRequests) {
        if (request)
            request->poll();
    }
    // Also clears out requests that were aborted since the last poll and those whose handles are
    // gone.
    std::erase_if(openRequests, [](const Ref<WebRequest>& request) { return !request || request->isDone(); });
}

void WebRequest::sendAll()
{
    // A new transfer connects in the first round and sends its request in the second.
    constexpr int rounds = 2;
    for (int round = 0; round < rounds && anyInFlight(); ++round)
        HttpTransfer::performAll(0);
}

bool WebRequest::anyInFlight()
{
    for (const Ref<WebRequest>& request : openRequests) {
        if (request && request->m_transfer)
            return true;
    }
    return false;
}

void WebRequest::abortAll()
{
    // The list is emptied first, so the loop runs over its own copy.
    for (const Ref<WebRequest>& request : std::exchange(openRequests, {})) {
        if (request)
            request->abort();
    }
}

} // namespace platform
