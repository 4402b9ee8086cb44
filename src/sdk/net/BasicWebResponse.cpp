#include "sdk/net/BasicWebResponse.h"

#include "platform/base/Strings.h"
#include "sdk/net/Masking.h"

namespace sdk {

BasicWebResponse::BasicWebResponse(int status, std::string text, std::optional<std::string> bytes, StringMap headers)
    : status(status)
    , text(std::move(text))
    , bytes(std::move(bytes))
    , headers(std::move(headers))
{
    for (const auto& [name, value] : this->headers)
        lcHeaders.set(platform::toLower(name), value);
}

std::optional<std::string> BasicWebResponse::GetHeader(std::string_view headerName) const
{
    const std::string* value = lcHeaders.find(platform::toLower(headerName));
    return value ? std::optional(*value) : std::nullopt;
}

std::string BasicWebResponse::ToString() const
{
    std::string lines;
    for (const auto& [name, value] : headers)
        lines += platform::formatText("response.header: {0} = {1}\n", name, maskHeader(name, value));
    return lines + platform::formatText("response.Status = {0}\nresponse.Text = {1}\n", status, maskCredentials(text));
}

} // namespace sdk
