/*
 * Counts down an offer that lasts a configured number of seconds from the player's creation,
 * dropping to zero once any purchase is granted, and puts the remainder in the login's tickers.
 */
#include "standin/features/StarterPack.h"

#include "standin/core/Registry.h"

#include <algorithm>

namespace standin::StarterPack {

int64_t secondsLeft(const Player& player)
{
    const int64_t endsAt = player.createdAt() + player.world.content.setting("starter_pack")["offer_seconds"].asLong();
    const bool hasPaid = player.record.get("features").get("purchases").get("granted").size() > 0;
    return hasPaid ? 0 : std::max<int64_t>(0, endsAt - player.world.now());
}

namespace {

void addToLogin(Player& player, DataNode& login)
{
    login["player"]["tickers"]["jxt_starter_pack"]["time_remaining"] = secondsLeft(player);
}

} // namespace

STANDIN_FEATURE(StarterPack)
{
    registry.loginData.push_back(addToLogin);
}

} // namespace standin::StarterPack
