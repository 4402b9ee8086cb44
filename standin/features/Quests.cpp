// The one request that every quest answers: its progress, each quest under its own key.

#include "standin/core/Registry.h"
#include "standin/features/DailyChallenge.h"
#include "standin/features/PathToRiches.h"
#include "standin/protocol/GameWire.h"

namespace standin::Quests {

namespace {

constexpr std::string_view dataFilePrefix = "/quests/quest_";
constexpr std::string_view dataFileSuffix = "_data.dat";

void sendProgress(Player& player, const DataNode&)
{
    DataNode update = DataNode::object();
    PathToRiches::addProgress(player, update);
    DailyChallenge::addProgress(player, update);
    player.raise("quests_update", std::move(update));
}

/// A quest's static data, as the settings give it.
Response dataFile(World& world, const Request& request)
{
    std::string key = request.path;
    if (!key.starts_with(dataFilePrefix) || !key.ends_with(dataFileSuffix))
        throw Refusal("There is no file " + request.path, Refusal::notFound);
    key = key.substr(dataFilePrefix.size(), key.size() - dataFilePrefix.size() - dataFileSuffix.size());
    const DataNode& data = world.content.setting("quest_data").get(key);
    if (data.isNull())
        throw Refusal("There is no quest " + key, Refusal::notFound);
    return GameWire::reply(data);
}

} // namespace

STANDIN_FEATURE(Quests)
{
    registry.action("quest_update", sendProgress);
    registry.get("/quests/*", dataFile);
}

} // namespace standin::Quests
