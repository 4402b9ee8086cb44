/*
 * Looks up members by name, with a linear scan in small objects and a binary search in larger
 * ones, through the index that JsonDocument::closeObject placed behind the members.
 */
#include "core/json/JsonNode.h"

#include <algorithm>

namespace casino {

std::span<const JsonMember> JsonNode::members() const
{
    return {static_cast<const JsonMember*>(m_data), isObject() ? m_size : 0};
}

const JsonNode* JsonNode::find(std::string_view name) const
{
    const std::span<const JsonMember> all = members();
    if (all.size() <= maxUnindexedMembers) {
        for (const JsonMember& member : all) {
            if (member.name == name)
                return &member.value;
        }
        return nullptr;
    }

    const std::span byName(reinterpret_cast<const uint32_t*>(all.data() + all.size()), all.size());
    const auto found = std::ranges::lower_bound(byName, name, {}, [all](uint32_t i) { return all[i].name; });
    // lower_bound stops at the first name not less than the one sought, so equality is still to be
    // tested.
    return found != byName.end() && all[*found].name == name ? &all[*found].value : nullptr;
}

} // namespace casino
