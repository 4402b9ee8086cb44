// The machines as the lobby knows them, worked out from their records without building any.

#include "platform/base/Strings.h"
#include "standin/core/Registry.h"
#include "standin/slots/MachineRecord.h"

#include <algorithm>

namespace standin {

namespace {

constexpr int lockedLobbyVariant = 3;

/// In the order in which they unlock.
List<MachineRecord> recordsOf(const World& world)
{
    List<MachineRecord> records;
    for (const auto& [key, record] : world.content.machines().members())
        records.emplace_back(key, world.content);
    // The key settles ties between machines of one level, so the order is the same on each call: b
    // at 5, a at 5 and c at 3 come out as c, a, b. The places in the lobby are counted along this
    // order.
    std::ranges::sort(records, {}, [](const auto& record) { return std::pair(record.unlockLevel(), record.key()); });
    return records;
}

DataNode describeGame(const MachineRecord& record)
{
    // The colour goes out without its leading #, so an accent of #ff8800 is sent as ff8800; a
    // theme that sets no accent gets 92e0ff.
    DataNode game = DataNode::object({
        {"key_name", record.key()},
        {"name", record.title()},
        {"is_active", true},
        {"wager_set", record.wagerSet()},
        {"lobby_color", trimStart(record["theme"]["palette"]["accent"].asString("92e0ff"), "#")},
        {"can_redeem_game_unlock_android", true},
        {"info", DataNode::array({DataNode::object({{"info", "Get ready for " + record.title() + "!"}})})},
    });
    // Merged last, so that what a record says of its own game stands over the values above.
    if (record["lobby"].has("game"))
        game.merge(record["lobby"]["game"]);
    return game;
}

/// Every machine is our own, so every group names the one licence whose legal page the pay table shows.
void addGroups(const List<MachineRecord>& records, const std::string& license, DataNode& global)
{
    // A group comes into being with its first machine, and its games keep the order of the
    // records.
    DataNode gamesByGroup;
    for (const MachineRecord& record : records)
        gamesByGroup[record.group()].push(describeGame(record));
    for (const auto& [group, games] : gamesByGroup.members()) {
        global["slots_game_groups"].push(
            DataNode::object({{"key_name", group}, {"is_active", true}, {"license", license}, {"slots_games", games}}));
    }
}

void addUnlockLevels(const List<MachineRecord>& records, DataNode& global)
{
    // The map sorts by level, so the entries go out from the lowest level up, one for each level
    // that opens something: a and b at 5 and c at 8 give "a,b" for 5 and "c" for 8.
    std::map<int, List<std::string>> keysByLevel;
    for (const MachineRecord& record : records) {
        // A VIP machine opens by VIP level instead, and is listed by addVipGames.
        if (!record.vipLevel())
            keysByLevel[record.unlockLevel()].push_back(record.key());
    }
    for (const auto& [level, keys] : keysByLevel) {
        global["variant_based_xp_levels"].push(DataNode::object(
            {{"variant", lockedLobbyVariant}, {"xp_level", level}, {"unlock_game_keys", join(keys, ",")}}));
    }
}

void addVipGames(const List<MachineRecord>& records, DataNode& global)
{
    // This fills in levels that the global data already holds and adds none, so a machine whose
    // VIP level has no entry there is listed under no level.
    for (DataNode& level : global["vip_new_levels"].items()) {
        List<std::string> keys;
        for (const MachineRecord& record : records) {
            if (record.vipLevel() == level.get("level_number").asInt())
                keys.push_back(record.key());
        }
        level["unlock_game_keys"] = join(keys, ",");
    }
}

void addToGlobalData(World& world, DataNode& global)
{
    // Read and sorted once, so that the three lists below are drawn from the same records in the
    // same order.
    const List<MachineRecord> records = recordsOf(world);
    addGroups(records, world.content.setting("catalogue")["license"].asString(), global);
    addUnlockLevels(records, global);
    addVipGames(records, global);
}

void addToLayout(World& world, DataNode& layout)
{
    // The early-access machine has a place of its own in the VIP room, and no tile in either list.
    const std::string earlyAccess = layout["early_access"].asString();
    int place = 0;
    for (const MachineRecord& record : recordsOf(world)) {
        // The record's own room, order and column come first, and the defaults fill in what it
        // leaves out. The place is counted up for every machine, even one that sets its own order:
        // if the second of three sets 10, they get 1, 10 and 3.
        const DataNode& lobby = record["lobby"];
        const DataNode display = DataNode::object({
            {"lobby_key", lobby["room"].asString(record.vipLevel() ? "mobile_vip" : "mobile_main")},
            {"sort_order", lobby["sort_order"].asInt(++place)},
            {"pin_column", lobby["pin_column"].asInt()},
        });
        layout["active_games"].push(DataNode::object({
            {"game_key", record.key()},
            {"unlock_mode", lobby["unlock_mode"].asString("unlock_by_level")},
            {"extra_feature", lobby["feature"].asString("none")},
            {"lobby_display", record.key() == earlyAccess ? DataNode::array() : DataNode::array({display})},
        }));
    }
}

} // namespace

STANDIN_FEATURE(Catalogue)
{
    registry.globalData.push_back(addToGlobalData);
    registry.lobbyLayout.push_back(addToLayout);
}

} // namespace standin
