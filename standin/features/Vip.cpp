/*
 * Keeps a player's VIP points in their record and derives the level from them and the
 * "vip_new_levels" table whenever it is asked for. No level is stored here, so a change to the
 * points or the table shows at once in the login data, the status reply and the purchase bonus.
 */
#include "standin/features/Vip.h"

#include "standin/core/Registry.h"
#include "standin/features/LinkedVip.h"
#include "standin/protocol/Amounts.h"

#include <algorithm>
#include <climits>

namespace standin::Vip {

namespace {

void addToLogin(Player& player, DataNode& login)
{
    login["player"]["vip_points"] = pointsOf(player);
    login["player"]["vip_new_level"] = levelOf(player);
}

void sendStatus(Player& player, const DataNode& action)
{
    DataNode status = DataNode::object({
        {"account_points", pointsOf(player)},
        {"account_level", levelOf(player)},
        {"account_game_level", levelOf(player)},
    });
    // The stand-in's network is this one game, so a connected player's network standing is the account's.
    if (LinkedVip::isConnected(player)) {
        status["network_points"] = pointsOf(player);
        status["network_level"] = levelOf(player);
        status["sku_points"] = pointsOf(player);
        status["sku_level"] = levelOf(player);
    }
    player.raise("vip_status", std::move(status));
}

} // namespace

int pointsOf(const Player& player)
{
    return player.record.get("vip_points").asInt();
}

int levelOf(const Player& player)
{
    // Every row is tried and the highest level reached wins, so the rows may stand in any order.
    // If levels 1 and 2 require 100 and 500 points, 250 points give level 1.
    int level = 0;
    for (const DataNode& row : player.world.content.table("global")["vip_new_levels"].items()) {
        if (pointsOf(player) >= row["vip_points_required"].asInt())
            level = std::max(level, row["level_number"].asInt());
    }
    return level;
}

int purchaseBonusPercentOf(const Player& player)
{
    // Clamped while still 64 bits wide, so the cast cannot wrap; a negative percentage counts as
    // 0.
    return static_cast<int>(std::clamp<int64_t>(levelValue(player, levelOf(player), "purchase_bonus_pct"), 0, INT_MAX));
}

int64_t levelValue(const Player& player, int level, const char* column)
{
    for (const DataNode& row : player.world.content.table("global")["vip_new_levels"].items()) {
        if (row["level_number"].asInt() == level)
            return row[column].asLong();
    }
    return 0;
}

void addPoints(Player& player, int points)
{
    if (points < 0)
        throw Refusal("The amount is negative.");
    // Must be read before the points change, since levelOf works from the record. A gain that
    // passes several levels raises one event, with the final level.
    const int oldLevel = levelOf(player);
    player.record["vip_points"] = addCapped(pointsOf(player), points);
    if (levelOf(player) > oldLevel)
        player.raise("vip_level_up", DataNode::object({{"vip_level", levelOf(player)}}));
}

STANDIN_FEATURE(Vip)
{
    registry.loginData.push_back(addToLogin);
    registry.action("get_vip_status", sendStatus);
    registry.developerAction("add_vip_points", [](Player& player, const DataNode& action) {
        // A negative amount stays negative through the clamp, so addPoints still refuses it.
        addPoints(player, static_cast<int>(std::clamp<int64_t>(Amounts::whole(action, "amount"), INT_MIN, INT_MAX)));
    });
}

} // namespace standin::Vip
