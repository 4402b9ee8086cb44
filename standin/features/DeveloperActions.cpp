#include "standin/core/Registry.h"

// What the developer panel asks of the server for testers.

namespace standin {

namespace {

/// Unlocks a machine for good, as a purchase of its key would; the next login says so.
void addGameKey(Player& player, const DataNode& action)
{
    const std::string key = action["game_key"].asString();
    if (!player.world.content.machines().has(key))
        throw Refusal("There is no machine " + key + ".");
    player.state("slots")[key]["is_permanent_unlock"] = true;
}

} // namespace

STANDIN_FEATURE(DeveloperActions)
{
    registry.action("add_game_key", addGameKey);
}

} // namespace standin
