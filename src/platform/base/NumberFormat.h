#pragma once

#include <string>
#include <string_view>

// The number formats behind formatText and toText, which are the ones to call.
namespace platform {

std::string formatInteger(long long value, bool isSigned, int byteCount, std::string_view format);
std::string formatReal(double value, bool isSingle, std::string_view format);

} // namespace platform
