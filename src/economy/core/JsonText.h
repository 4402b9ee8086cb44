#pragma once

#include "economy/core/Json.h"

#include <string>
#include <string_view>

namespace economy {

/// The library's JSON text: what it stores, sends and receives.
class JsonText {
public:
    /// The object that the text holds, every integer as an int64; null for a text that holds no object.
    static JsonMap ReadMap(std::string_view text);
    /// The value that the text holds; none for a broken text.
    static platform::Value Read(std::string_view text);
    /// Compact text with everything outside printable ASCII escaped, so that it fits on one line of an ASCII file.
    static std::string Write(const JsonMap& map);
    static std::string Write(const platform::Value& value);
};

} // namespace economy
