#include "sdk/tracking/Taxonomy.h"

#include <bit>

namespace sdk {

std::string Taxonomy::ToString() const
{
    std::string text;
    const auto append = [&](const std::string& name, const Level& level) {
        if (level)
            text += (text.empty() ? "" : ", ") + name + *level;
    };
    append("Kingdom = ", Kingdom);
    append("Phylum = ", Phylum);
    append("Class = ", Class);
    append("Family = ", Family);
    append("Genus = ", Genus);
    return text;
}

size_t Taxonomy::GetHashCode() const
{
    size_t hash = 0;
    for (const Level* level : {&Kingdom, &Phylum, &Class, &Family, &Genus}) {
        if (*level)
            hash ^= std::rotl(std::hash<std::string>()(**level), 2);
    }
    return hash;
}

} // namespace sdk
