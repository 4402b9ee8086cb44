#pragma once

#include "core/Prelude.h"

#include <string_view>

namespace casino {

class JsonDocument;

/// Reads the first complete JSON value of a text. Throws when it is malformed or an object repeats a name.
Shared<JsonDocument> readJsonText(std::string_view text);

} // namespace casino
