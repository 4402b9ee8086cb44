#pragma once

#include <string>
#include <typeinfo>

namespace sdk {

/// A type's namespaces and name joined by dots, such as "sdk.Logger".
std::string fullTypeName(const std::type_info& type);

/// A type's name without its namespaces.
std::string simpleTypeName(const std::type_info& type);

} // namespace sdk
