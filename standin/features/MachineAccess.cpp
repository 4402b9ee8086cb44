#include "standin/features/MachineAccess.h"

#include "standin/core/World.h"
#include "standin/features/Levels.h"
#include "standin/slots/MachineRecord.h"

#include <algorithm>

namespace standin {

namespace {

int ladderLevelOf(const Content& content, int64_t wager)
{
    for (const DataNode& offer : content.table("global")["global_wagers"].items()) {
        if (offer["wager"].asLong() == wager)
            return offer["required_level"].asInt();
    }
    return 0;
}

} // namespace

List<int64_t> MachineAccess::allowedWagers(const Player& player, const MachineRecord& record)
{
    const Content& content = player.world.content;
    const int level = Levels::levelOf(player);
    List<int64_t> wagers;
    for (const DataNode& item : content.globalItem("wager_sets", record.wagerSet())["wagers"].items()) {
        const int64_t wager = item["wager"].asLong();
        if (item["required_level"].asInt(ladderLevelOf(content, wager)) <= level)
            wagers.push_back(wager);
    }
    std::ranges::sort(wagers);
    return wagers;
}

} // namespace standin
