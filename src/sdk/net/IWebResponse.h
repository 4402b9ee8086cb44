#pragma once

#include "sdk/json/JsonValue.h"

#include <optional>
#include <string>

namespace sdk {

/// The reply to a web request. A missing body reads as empty.
class IWebResponse {
public:
    virtual ~IWebResponse() = default;

    virtual std::string Text() const = 0;
    virtual std::string Bytes() const = 0;

    /// The HTTP status, or 0 when it is unknown.
    virtual int Status() const = 0;
    virtual const StringMap& Headers() const = 0;

    /// Ignores the name's case.
    virtual std::optional<std::string> GetHeader(std::string_view headerName) const = 0;
    virtual std::string ToString() const = 0;
};

} // namespace sdk
