#pragma once

#include <string>

namespace platform {

/// The calls that led here, innermost first, one to a line, as addresses that a symboliser can name.
std::string callStack();

} // namespace platform
