#include "core/scene/SafeGet.h"

namespace casino {

Value SafeGet::follow(Value current, const List<std::string>& properties)
{
    if (properties.empty())
        return {};
    for (const std::string& name : properties) {
        if (!current.is<Ref<NamedProperties>>())
            return {};
        current = current.as<Ref<NamedProperties>>()->property(name);
    }
    return current;
}

} // namespace casino
