#pragma once

#include "platform/net/WebRequest.h"

namespace platform {

/// Posts bytes as they are, with no form around them, to an address that someone else handed out. Only http and https
/// addresses are taken, certificates are checked as for every request, and the type of the bytes is the one header
/// that goes with them.
class RawUpload {
public:
    /// Null, with nothing sent, when the address is not an http or https one.
    static Shared<WebRequest> post(const std::string& url, std::string bytes, const std::string& contentType);

    static bool isAllowedAddress(const std::string& url);
};

} // namespace platform
