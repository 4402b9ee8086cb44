#include "standin/core/Registry.h"

#include <algorithm>

namespace standin::StarterPack {

namespace {

/// The offer runs for a while from the player's arrival, and never again once they have bought anything.
void addToLogin(Player& player, DataNode& login)
{
    const int64_t endsAt = player.createdAt() + player.world.content.setting("starter_pack")["offer_seconds"].asLong();
    const bool hasPaid = player.state("purchases").get("granted").size() > 0;
    const int64_t remaining = hasPaid ? 0 : std::max<int64_t>(0, endsAt - player.world.now());
    login["player"]["tickers"]["jxt_starter_pack"]["time_remaining"] = remaining;
}

} // namespace

STANDIN_FEATURE(StarterPack)
{
    registry.loginData.push_back(addToLogin);
}

} // namespace standin::StarterPack
