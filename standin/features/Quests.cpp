// The one request that every quest answers: its progress, each quest under its own key. And which quest runs: the
// live data's, or the calendar's rotation, which the live data then tells the client of.

#include "standin/features/Quests.h"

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

void announceCalendarQuest(World& world, DataNode& live)
{
    if (isNamedByLiveData(world))
        return;
    const Calendar::Window window = Calendar::current(world, "quests");
    if (!window.isOpen())
        return;
    live["QUESTS_CURRENT_ACTIVE_QUEST"] = window.name;
    live["QUESTS_ACTIVE_QUEST_START_DATE"] = window.start;
    live["QUESTS_ACTIVE_QUEST_END_DATE"] = window.end;
}

/// Only the quest that runs goes out with the login, since each quest's section names the run that the client keeps.
/// A section that the tables blank out goes nowhere.
void dropOtherQuests(Player& player, DataNode& login)
{
    if (!login.has("quests"))
        return;
    const bool isCalendars = !isNamedByLiveData(player.world) && Calendar::isRunning(player.world);
    const std::string running = current(player.world).name;
    std::erase_if(login["quests"].members(),
        [&](const auto& member) { return member.second.isNull() || (isCalendars && member.first != running); });
}

} // namespace

bool isNamedByLiveData(const World& world)
{
    return !world.content.table("live_data")["QUESTS_CURRENT_ACTIVE_QUEST"].asString().empty();
}

Calendar::Window current(const World& world)
{
    if (!isNamedByLiveData(world))
        return Calendar::current(world, "quests");
    const DataNode& live = world.content.table("live_data");
    return {live["QUESTS_CURRENT_ACTIVE_QUEST"].asString(), 0, live["QUESTS_ACTIVE_QUEST_START_DATE"].asLong(),
        live["QUESTS_ACTIVE_QUEST_END_DATE"].asLong()};
}

std::optional<Calendar::Window> runOf(const World& world, std::string_view quest)
{
    Calendar::Window window = current(world);
    if (window.name != quest || !window.holds(world.now()))
        return std::nullopt;
    return window;
}

STANDIN_FEATURE(Quests)
{
    registry.liveData.push_back(announceCalendarQuest);
    registry.loginData.push_back(dropOtherQuests);
    registry.action("quest_update", sendProgress);
    registry.get("/quests/*", dataFile);
}

} // namespace standin::Quests
