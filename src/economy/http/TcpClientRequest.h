#pragma once

#include "economy/http/QorvexEconomyRequest.h"
#include "platform/net/WebRequest.h"
#include "platform/scene/Routine.h"

namespace economy {

/// The request that the library sends, over the platform's HTTP client. This runs the exchange's own rules: a
/// broken attempt is tried again on a new transfer, at most seven attempts in all; a redirect is followed with the
/// same method and body, or handed to `OnRedirect`; a connection that cannot be made ends the exchange at once.
class TcpClientRequest : public QorvexEconomyRequest {
public:
    /// Seconds that a send or a receive may wait for traffic.
    static constexpr int stallSeconds = 13;

    using QorvexEconomyRequest::QorvexEconomyRequest;

    /// The MD5 digest of the text's ASCII bytes, in upper-case hex.
    std::string CalculateHash(const std::string& text) override;
    void SendAsync() override;
    void Send(ResponseHandler handler) override;
    using QorvexEconomyRequest::Send;

    /// The request line and header block as they go out, for the log and the checks.
    std::string WriteToStream() const;

    /// Points the request at a redirect's target. A target on another origin gets neither the login nor the
    /// cookies meant for this one; one that would leave https for plain http is refused.
    std::optional<QorvexEconomyFailure> Redirect(const std::string& location);

    /// The options that hand the exchange's rules to this class.
    static platform::TransferOptions TransferOptions();

private:
    static platform::Routine Exchange(std::shared_ptr<TcpClientRequest> request);
    /// Makes the headers the transfer sends: the host, the basic login of an address that carries one and the body's
    /// length.
    platform::WebRequest::Headers OutgoingHeaders();
    void Finish();
};

} // namespace economy
