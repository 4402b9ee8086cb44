#pragma once

#include <string>

namespace sdk {

/// The reply to a web request.
// TODO(sdk services): the bytes, the status and the headers are missing.
class IWebResponse {
public:
    virtual ~IWebResponse() = default;
    virtual std::string Text() const = 0;
};

} // namespace sdk
