#include "platform/net/RawUpload.h"

#include "platform/base/Strings.h"

namespace platform {

bool RawUpload::isAllowedAddress(const std::string& url)
{
    // A scheme must be named: without one the transfer would guess it.
    const std::string lower = toLower(url);
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (lower.starts_with(scheme) && lower.size() > scheme.size())
            return url.find_first_of(" \r\n\t") == std::string::npos;
    }
    return false;
}

Shared<WebRequest> RawUpload::post(const std::string& url, std::string bytes, const std::string& contentType)
{
    if (!isAllowedAddress(url))
        return nullptr;
    return WebRequest::send("POST", url, std::move(bytes), {{"Content-type", contentType}});
}

} // namespace platform
