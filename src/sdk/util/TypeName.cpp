/*
 * Turns the compiler's type names into readable dotted ones through the C++ ABI's demangler.
 */
#include "sdk/util/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace sdk {

std::string fullTypeName(const std::type_info& type)
{
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    // The demangler gives null when it fails, and the raw name then stands in. Its buffer comes
    // from malloc, hence the free.
    std::string name = demangled ? demangled.get() : type.name();
    for (size_t at = name.find("::"); at != name.npos; at = name.find("::", at))
        name.replace(at, 2, ".");
    return name;
}

std::string simpleTypeName(const std::type_info& type)
{
    const std::string name = fullTypeName(type);
    // The search runs backwards from the first '<', so dots inside template arguments do not
    // count: "sdk.Box<sdk.Item>" gives "Box<sdk.Item>".
    const size_t dot = name.rfind('.', name.find('<'));
    return dot == name.npos ? name : name.substr(dot + 1);
}

} // namespace sdk
