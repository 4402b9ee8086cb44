#pragma once

#include "sdk/net/IWebResponse.h"

namespace sdk {

/// A reply that has arrived in full.
class BasicWebResponse : public IWebResponse {
public:
    /// Without bytes of its own, the body's bytes are those of its text.
    BasicWebResponse(int status, std::string text, std::optional<std::string> bytes, StringMap headers);

    std::string Text() const override { return text; }
    std::string Bytes() const override { return bytes.value_or(text); }
    int Status() const override { return status; }
    const StringMap& Headers() const override { return headers; }
    std::optional<std::string> GetHeader(std::string_view headerName) const override;
    std::string ToString() const override;

private:
    int status;
    std::string text;
    std::optional<std::string> bytes;
    StringMap headers;
    StringMap lcHeaders;
};

} // namespace sdk
