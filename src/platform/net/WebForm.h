#pragma once

#include <string>
#include <string_view>

namespace platform {

/// The URL-encoded body of a form post, with its fields in the order in which they were added.
class WebForm {
public:
    static constexpr const char* contentType = "application/x-www-form-urlencoded";

    void addField(std::string_view name, std::string_view value);
    const std::string& body() const { return m_body; }

private:
    std::string m_body;
};

} // namespace platform
