#pragma once

#include <string>

namespace platform {

/// Unpredictable bytes, fit for keys and tokens.
std::string secureRandomBytes(int count);

/// A random identifier such as "0f8fad5b-d9cb-469f-a165-70867728950e".
std::string newGuid();

} // namespace platform
