#pragma once

#include <string>
#include <string_view>

namespace sdk {

/// A body or an address for a log, with the values of passwords, tokens and known secrets hidden.
std::string maskCredentials(std::string_view text);

/// A header's value for a log.
std::string maskHeader(std::string_view name, std::string_view value);

/// Has a secret hidden wherever it occurs, for one that also travels under harmless names.
void alwaysMask(const std::string& secret);

} // namespace sdk
