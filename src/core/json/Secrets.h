#pragma once

#include <string>
#include <string_view>

namespace casino {

/// Whether a field of this name holds a key or token that must stay out of logs.
bool isSecretField(std::string_view name);

/// JSON text, whole or broken, with the values of its secret fields replaced by asterisks.
std::string maskSecrets(std::string_view jsonText);

} // namespace casino
