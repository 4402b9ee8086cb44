#include "economy/http/QorvexEconomyRequest.h"

#include "economy/http/TcpClientRequest.h"
#include "platform/base/Strings.h"

#include <stdexcept>

namespace economy {

namespace {

[[noreturn]] void malformed(const std::string& address)
{
    throw std::invalid_argument("Invalid URI: The format of the URI could not be determined: " + address);
}

} // namespace

QorvexEconomyAddress QorvexEconomyAddress::Parse(const std::string& address)
{
    QorvexEconomyAddress parsed;
    parsed.text = address;
    const size_t schemeEnd = address.find("://");
    if (schemeEnd == std::string::npos)
        malformed(address);
    parsed.scheme = platform::toLower(address.substr(0, schemeEnd));
    if (parsed.scheme != "http" && parsed.scheme != "https")
        malformed(address);
    const size_t authorityStart = schemeEnd + 3;
    const size_t pathStart = address.find_first_of("/?#", authorityStart);
    std::string authority = address.substr(authorityStart, pathStart - authorityStart);
    if (const size_t at = authority.rfind('@'); at != std::string::npos) {
        parsed.userInfo = authority.substr(0, at);
        authority = authority.substr(at + 1);
    }
    parsed.port = parsed.scheme == "https" ? 443 : 80;
    const size_t colon = authority.rfind(':');
    if (colon != std::string::npos && authority.find(']', colon) == std::string::npos) {
        const std::optional<int> port = platform::tryParseInt(authority.substr(colon + 1));
        if (!port || *port <= 0 || *port > 65535)
            malformed(address);
        parsed.port = *port;
        authority = authority.substr(0, colon);
    }
    if (authority.empty())
        malformed(address);
    parsed.host = authority;
    if (pathStart != std::string::npos) {
        parsed.pathAndQuery = address.substr(pathStart, address.find('#', pathStart) - pathStart);
        if (!parsed.pathAndQuery.starts_with('/'))
            parsed.pathAndQuery = "/" + parsed.pathAndQuery;
    }
    return parsed;
}

std::string QorvexEconomyAddress::Origin() const
{
    return scheme + "://" + platform::toLower(host) + ":" + std::to_string(port);
}

QorvexEconomyAddress QorvexEconomyAddress::Resolve(const std::string& reference) const
{
    if (reference.find("://") != std::string::npos)
        return Parse(reference);
    if (reference.starts_with("//"))
        return Parse(scheme + ":" + reference);
    const bool defaultPort = port == (scheme == "https" ? 443 : 80);
    const std::string root = scheme + "://" + host + (defaultPort ? "" : ":" + std::to_string(port));
    if (reference.starts_with('/'))
        return Parse(root + reference);
    const std::string path = pathAndQuery.substr(0, pathAndQuery.find('?'));
    return Parse(root + path.substr(0, path.rfind('/') + 1) + reference);
}

std::shared_ptr<QorvexEconomyRequest> QorvexEconomyRequest::Create(
    const std::string& method, const std::string& address)
{
    return std::make_shared<TcpClientRequest>(method, address);
}

std::shared_ptr<QorvexEconomyRequest> QorvexEconomyRequest::Create(
    const std::string& method, const std::string& address, std::optional<std::string> body)
{
    return std::make_shared<TcpClientRequest>(method, address, std::move(body));
}

QorvexEconomyRequest::QorvexEconomyRequest(
    std::string method, const std::string& address, std::optional<std::string> body)
    : method(std::move(method))
    , bytes(std::move(body))
    , uri(QorvexEconomyAddress::Parse(address))
{
}

void QorvexEconomyRequest::Send()
{
    if (sent)
        throw std::logic_error("Request has already completed.");
    sent = true;
    isDone = false;
    state = QorvexEconomyRequestState::Waiting;
    if (acceptGzip)
        headers.Set("Accept-Encoding", "gzip");
    SendAsync();
}

} // namespace economy
