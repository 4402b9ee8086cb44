// Free spins that the server gives a VIP on one machine, played at the player's VIP multiplier.

#include "standin/core/Registry.h"
#include "standin/features/Inbox.h"

#include <algorithm>

namespace standin {

namespace {

const DataNode& rulesOf(const Player& player)
{
    return player.world.content.setting("vip_gifted_spins");
}

int64_t multiplierOf(const Player& player)
{
    return std::max<int64_t>(rulesOf(player)["multiplier"].asLong(1), 1);
}

void addToLogin(Player& player, DataNode& login)
{
    login["gifted_spins_vip_multiplier"] = multiplierOf(player);
}

void play(Player& player, const DataNode& action)
{
    const std::string key = rulesOf(player)["game"].asString();
    if (key.empty())
        throw Refusal("No machine gives VIP free spins.");
    Machine& machine = player.world.machine(key);
    DataNode& last = player.state("vip_gifted_spins")["last_event"];
    last = last.asLong() + 1;
    Inbox::playGiftedFreeSpins(player, machine, action, "vip_gifted_spins_" + last.toText(),
        "That machine gives no free spins.", "vip_gifted_freespin_outcome", multiplierOf(player));
    player.state("profile")["my_timestamps"]["vip_gifted_freespin_ts"] = std::to_string(player.world.now());
}

} // namespace

STANDIN_FEATURE(VipGiftedSpins)
{
    registry.loginData.push_back(addToLogin);
    registry.action("play_vip_gifted_freespin_game", play);
}

} // namespace standin
