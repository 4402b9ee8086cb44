#pragma once

#include "platform/base/DataNode.h"

#include <map>

namespace casino {

/// Each recipe of a machine's record that carries a tier, however deep it lies in the features and bonuses, by its
/// tier: what the testers' keys can send.
inline std::map<int, platform::DataNode> tieredRecipes(const platform::DataNode& record)
{
    std::map<int, platform::DataNode> recipes;
    const auto add = [&recipes](const auto& self, const platform::DataNode& node) -> void {
        if (node.isObject() && node.has("type") && node.has("tier"))
            recipes[node["tier"].asInt()] = node;
        for (const auto& [name, member] : node.members())
            self(self, member);
        for (const platform::DataNode& item : node.items())
            self(self, item);
    };
    add(add, record["features"]);
    add(add, record["bonuses"]);
    return recipes;
}

} // namespace casino
