/*
 * Carries out an exchange over the platform's transfer, with its own handling of retries and
 * redirects. Both ways of sending go through the shared QorvexEconomySimpleWeb component, whose
 * routines need the request to be owned by a shared pointer. Exchange then loops: it builds the
 * headers, waits for the transfer, and stores either a response or a failure on the request.
 * Redirect moves the address between attempts, and Finish comes last, because watchers read the
 * result as soon as the request counts as done.
 */
#include "economy/http/TcpClientRequest.h"

#include "economy/http/QorvexEconomySimpleWeb.h"
#include "platform/base/Encoding.h"
#include "platform/base/Hashes.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"

namespace economy {

namespace {

std::string asciiOf(std::string_view text)
{
    std::string ascii(text);
    for (char& c : ascii) {
        if (static_cast<unsigned char>(c) > 127)
            c = '?';
    }
    return ascii;
}

// Any other status, 303 and 308 included, ends the exchange with that answer as its response.
bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 307;
}

/// Removes every entry of the name, whatever its case.
void dropHeader(QorvexEconomyHeaders& headers, std::string_view name)
{
    for (const std::string& key : headers.Keys()) {
        if (platform::toLower(key) == platform::toLower(name))
            headers.Pop(key);
    }
}

} // namespace

std::string TcpClientRequest::CalculateHash(const std::string& text)
{
    return platform::toUpper(platform::md5Hex(asciiOf(text)));
}

platform::TransferOptions TcpClientRequest::TransferOptions()
{
    // keepRedirects lets 301, 302 and 307 answers come back to Exchange, which applies the checks
    // in Redirect before it goes on.
    return {.keepRedirects = true,
        .receivedHeaders = true,
        .stallSeconds = stallSeconds,
        .sharedCookies = true,
        .noEmptyContentLength = true};
}

void TcpClientRequest::SendAsync()
{
    // The routine holds this shared pointer, so the request lives until the exchange ends even if
    // the caller lets go of it. On an object that no shared pointer owns, shared_from_this throws.
    auto self = std::static_pointer_cast<TcpClientRequest>(shared_from_this());
    QorvexEconomySimpleWeb::Instance()->startRoutine(Exchange(self), "Exchange");
}

void TcpClientRequest::Send(ResponseHandler handler)
{
    QorvexEconomySimpleWeb::Instance()->Send(shared_from_this(), std::move(handler));
}

// Runs again for each attempt, because a redirect may have changed the host. It also updates the
// request's own headers, which is where WriteToStream finds them.
platform::WebRequest::Headers TcpClientRequest::OutgoingHeaders()
{
    const bool defaultPort = uri.port == 80 || uri.port == 443;
    headers.Set("Host", uri.host + (defaultPort ? "" : ":" + std::to_string(uri.port)));
    // An Authorization header that is already there wins over the login in the address.
    if (!uri.userInfo.empty() && !headers.Contains("Authorization"))
        headers.Set("Authorization", "Basic " + platform::toBase64(asciiOf(uri.userInfo)));
    if (bytes && !bytes->empty())
        headers.Set("Content-Length", std::to_string(bytes->size()));
    else
        headers.Pop("Content-Length");

    // The transfer takes one value a name: repeated values travel joined, as HTTP allows.
    platform::WebRequest::Headers outgoing;
    for (const auto& [name, values] : headers.Entries()) {
        // The length stays in the request's headers for WriteToStream but is not handed to the
        // transfer, which gets the body itself.
        if (values.empty() || platform::toLower(name) == "content-length")
            continue;
        outgoing.set(name, platform::join(values, ", "));
    }
    return outgoing;
}

std::string TcpClientRequest::WriteToStream() const
{
    std::string text = platform::toUpper(method) + " " + uri.pathAndQuery + " " + protocol + "\r\n";
    headers.Write(text);
    return text + "\r\n";
}

platform::Routine TcpClientRequest::Exchange(std::shared_ptr<TcpClientRequest> request)
{
    bool redirected = false;
    // Retries and followed redirects draw on the same count: with maximumRedirects at 8, attempt
    // runs from 1 to 7.
    for (int attempt = 1; attempt < request->maximumRedirects; ++attempt) {
        // Cleared for each attempt, so that a redirect followed by a broken last attempt ends with
        // the Io failure and not with "Too many redirects".
        redirected = false;
        platform::Shared<platform::WebRequest> transfer;
        try {
            transfer = platform::WebRequest::send(request->method, request->uri.text, request->bytes.value_or(""),
                request->OutgoingHeaders(), TransferOptions());
        } catch (const std::exception& failure) {
            platform::logError(failure.what());
            request->exception = QorvexEconomyFailure{QorvexEconomyFailure::Kind::Protocol, failure.what()};
            request->response.reset();
            break;
        }
        co_yield transfer;

        // Tested before the zero status, so that a server that cannot be reached ends the exchange
        // instead of using up the remaining attempts.
        if (transfer->connectFailed()) {
            platform::logError(transfer->error());
            request->exception = QorvexEconomyFailure{QorvexEconomyFailure::Kind::Connect, transfer->error()};
            request->response.reset();
            break;
        }
        if (transfer->status() == 0) {
            // A broken connection, a stalled one or a body cut short: a new transfer may still get the answer.
            platform::logError(transfer->error());
            request->exception = QorvexEconomyFailure{
                QorvexEconomyFailure::Kind::Io, "Server closed the connection:" + transfer->error()};
            request->response.reset();
            continue;
        }

        request->state = QorvexEconomyRequestState::Reading;
        auto response = std::make_shared<QorvexEconomyResponse>();
        response->status = transfer->status();
        platform::HeaderLines lines = transfer->receivedHeaders();
        // Without the received lines the header map stands in for them. Its "STATUS" entry is the
        // status line, not a header, and is left out.
        if (lines.empty()) {
            for (const auto& [name, value] : transfer->responseHeaders()) {
                if (name != "STATUS")
                    lines.push_back({name, value});
            }
        }
        response->ReadStatusAndHeaders(transfer->responseHeaders().valueOr("STATUS"), lines);
        response->SetBytes(transfer->text());
        request->response = response;
        // An earlier broken attempt may have left its failure here; an answer replaces it.
        request->exception.reset();

        if (!isRedirect(response->status))
            break;
        if (auto refused = request->Redirect(response->GetHeader("Location"))) {
            platform::logError(refused->message);
            request->exception = std::move(refused);
            request->response.reset();
            break;
        }
        // The address already points at the target by now. The response stays set to the redirect
        // answer itself, and since redirected is still false, the exchange does not count as
        // having run out of attempts.
        if (request->OnRedirect) {
            request->OnRedirect(request->uri.text);
            break;
        }
        redirected = true;
    }
    if (redirected) {
        // The redirects ran out before any answer: that is no answer.
        request->exception = QorvexEconomyFailure{QorvexEconomyFailure::Kind::Protocol, "Too many redirects"};
        request->response.reset();
    }
    request->Finish();
}

std::optional<QorvexEconomyFailure> TcpClientRequest::Redirect(const std::string& location)
{
    // The target is worked out apart from the request, so a refused redirect leaves the address
    // and the headers as they were.
    QorvexEconomyAddress target;
    try {
        target = uri.Resolve(location);
    } catch (const std::exception& failure) {
        return QorvexEconomyFailure{QorvexEconomyFailure::Kind::Protocol, failure.what()};
    }
    if (uri.scheme == "https" && target.scheme == "http")
        return QorvexEconomyFailure{
            QorvexEconomyFailure::Kind::Protocol, "Refused a redirect from https to http: " + target.text};
    // Credentials were meant for the server that was asked, not for wherever it sends the request on.
    if (target.Origin() != uri.Origin()) {
        dropHeader(headers, "Authorization");
        dropHeader(headers, "Cookie");
    }
    uri = target;
    return std::nullopt;
}

void TcpClientRequest::Finish()
{
    // The response or the failure must be in place before this, since Watch calls its handler once
    // it sees isDone.
    state = QorvexEconomyRequestState::Done;
    isDone = true;
}

} // namespace economy
