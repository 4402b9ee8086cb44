// Free spins that the server gives a VIP once, on one machine, played at the player's VIP multiplier.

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

/// The notice that claims them shows while the experiment is on and until they have been played, and so they pay.
void play(Player& player, const DataNode& action)
{
    const std::string key = rulesOf(player)["game"].asString();
    if (key.empty() || !player.world.content.isInExperiment("gifted_spins_vip_multiplier"))
        throw Refusal("No VIP free spins are offered.");
    DataNode& last = player.state("vip_gifted_spins")["last_event"];
    if (last.asLong() > 0)
        throw Refusal("The VIP free spins have been played.");
    Machine& machine = player.world.machine(key);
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
