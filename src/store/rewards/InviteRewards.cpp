#include "store/rewards/InviteRewards.h"

#include "core/data/GlobalDataReaders.h"
#include "core/json/JSON.h"
#include "server/Server.h"

#include <algorithm>

namespace casino {

REGISTER_RESET(InviteRewards);

InviteRewards::InviteRewards(const Shared<JSON>& item)
    : tier(item->getInt("tier"))
    , inviteCount(item->getInt("invite_count"))
    , creditAmount(item->getInt("credit_amount"))
    , vipPoints(item->getInt("vip_points"))
{
}

void InviteRewards::populateAll(const List<Shared<JSON>>& items)
{
    for (const Shared<JSON>& item : items) {
        const auto entry = makeShared<InviteRewards>(item);
        if (_all.contains(entry->tier)) {
            logWarning("Duplicate InviteRewards tier: " + std::to_string(entry->tier));
            continue;
        }
        _all.set(entry->tier, entry);
        ++tierCount;
        // Tiers come numbered 1, 2, 3... so the one before this is numbered one less than the count.
        if (tierCount > 1) {
            if (const Shared<InviteRewards> previous = find(tierCount - 1))
                previous->nextTierInviteCount = entry->inviteCount;
        }
    }
    Server::registerEventDelegate("incentivized_invites_update", &InviteRewards::onIncentivizedInvitesUpdate);
}

Shared<InviteRewards> InviteRewards::find(int key)
{
    return _all.valueOr(key, nullptr);
}

Shared<InviteRewards> InviteRewards::getCurrentTier()
{
    for (const auto& [key, entry] : _all) {
        if (entry->nextTierInviteCount > acceptedInvites)
            return entry;
    }
    return find(tierCount);
}

void InviteRewards::onIncentivizedInvitesUpdate(Shared<JSON> data)
{
    if (data)
        acceptedIncentiveInvites = std::max(acceptedIncentiveInvites, data->getInt("accepted_invite_count"));
}

void InviteRewards::resetStaticClassData()
{
    _all.clear();
    acceptedInvites = 0;
    tierCount = 0;
}

namespace {

void readInviteRewardTiers(const Shared<JSON>& data)
{
    InviteRewards::populateAll(data->getJsonArray("invite_reward_tiers"));
}

} // namespace

REGISTER_GLOBAL_DATA_READER("InviteRewards", readInviteRewardTiers, "Glb.globalArrays");

} // namespace casino
