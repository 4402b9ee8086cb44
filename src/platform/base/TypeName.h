#pragma once

#include <string>
#include <typeinfo>

namespace platform {

/// A type's name as it is written in the code, without namespaces.
std::string typeName(const std::type_info& type);

} // namespace platform
