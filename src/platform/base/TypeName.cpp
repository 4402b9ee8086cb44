/*
 * Demangles a type's name through the C++ ABI library and cuts off its leading scopes.
 */
#include "platform/base/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>

namespace platform {

std::string typeName(const std::type_info& type)
{
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    std::string name = demangled ? demangled : type.name();
    // __cxa_demangle allocates its result with malloc; on failure this frees null, which does
    // nothing.
    std::free(demangled);

    // Searching back from the first "<" ignores scopes inside template arguments:
    // "platform::Ref<platform::Texture>" gives "Ref<platform::Texture>".
    const size_t lastScope = name.rfind("::", name.find('<'));
    return lastScope == std::string::npos ? name : name.substr(lastScope + 2);
}

} // namespace platform
