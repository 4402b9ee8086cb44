#pragma once

#include "platform/base/DataNode.h"
#include "platform/base/Files.h"
#include "platform/storage/Resources.h"

#include <algorithm>
#include <string>
#include <utility>

namespace casino {

/// Every machine's record as its folder holds it, with the machine's key, in the order of the folders.
inline List<std::pair<std::string, DataNode>> machineRecords()
{
    List<std::pair<std::string, DataNode>> records;
    for (const std::string& key : Files::folderNames(Resources::folder() + "/machines")) {
        const std::optional<std::string> text = Files::read(Resources::folder() + "/machines/" + key + "/machine.json");
        if (text)
            records.push_back({key, DataNode::parse(*text)});
    }
    return records;
}

/// The names that force each of the machine's bonuses, a portal's by each bonus that it can lead to.
inline List<std::string> bonusesToForce(const DataNode& record)
{
    List<std::string> names;
    List<DataNode> recipes = record.get("bonuses").items();
    for (const DataNode& feature : record.get("features").items())
        recipes.append(feature["bonuses"].items());
    for (const DataNode& recipe : recipes) {
        if (recipe["type"].asString() == "portal") {
            for (const DataNode& lead : recipe["bonuses"].items())
                names.push_back(lead["name"].asString());
        } else if (record.get("bonuses").items().contains(recipe)) {
            names.push_back(recipe["name"].asString(recipe["type"].asString()));
        }
    }
    return names;
}

/// The machines with a wheel among their bonuses, or behind their portals: at the highest bet their prizes run longest,
/// and each still reads on its slice.
inline List<std::string> machinesWithWheels()
{
    List<std::string> machines;
    for (const auto& [key, record] : machineRecords()) {
        List<DataNode> recipes = record.get("bonuses").items();
        for (const DataNode& recipe : record.get("bonuses").items())
            recipes.append(recipe["bonuses"].items());
        const bool hasWheelBonus = std::ranges::any_of(
            recipes, [](const DataNode& recipe) { return recipe["type"].asString().ends_with("wheel"); });
        // A wheel inside another bonus, as a pick board's, is laid out by a scene of the machine's own folder.
        const auto drawsAWheel = [&](const std::string& file) {
            const std::optional<std::string> scene = Files::read(Resources::folder() + "/machines/" + key + "/" + file);
            return scene && scene->find("kit/bonus/wheel_face") != std::string::npos;
        };
        if (hasWheelBonus
            || std::ranges::any_of(Files::fileNames(Resources::folder() + "/machines/" + key), drawsAWheel))
            machines.push_back(key);
    }
    return machines;
}

} // namespace casino
