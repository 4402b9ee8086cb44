#include "standin/features/AccountMerge.h"

#include "standin/backend/NetworkUsers.h"
#include "standin/core/World.h"
#include "standin/features/Rewards.h"

namespace standin::AccountMerge {

namespace {

/// These stay with an account when its progress moves.
constexpr const char* loginFeatures[] = {"identity", "contacts", "network_requests"};

int mergeCount(const Player& player)
{
    return player.record.get("merge_count").asInt();
}

int mergeMax(const Player& player)
{
    return player.world.content.setting("social")["merge_max"].asInt();
}

bool hasPlayed(const Player& player)
{
    return player.record.has("logged_in_at");
}

void swapProgress(Player& a, Player& b)
{
    // Everything that the player has earned moves: the merge dialog promises the guest's progress.
    for (const char* field : {"features", "credits", "experience", "level", "vip_points"})
        std::swap(a.record[field], b.record[field]);
    for (const char* feature : loginFeatures)
        std::swap(a.state(feature), b.state(feature));
}

/// A gift that the guest left for itself names the guest as its sender. The client keeps only gifts of senders that
/// it knows, and once connected it no longer knows the guest: the gift now comes from the account it moved into.
void readdressOwnGifts(const Player& guest, Player& player)
{
    DataNode& pending = player.state("inbox")["pending"];
    if (!pending.isArray())
        return;
    for (DataNode& gift : pending.items()) {
        if (gift["sender_qid"].asString() == guest.id())
            gift["sender_qid"] = player.id();
    }
}

/// A new account takes the guest's place. One that has played keeps its own progress, and gains the guest's credits.
void merge(Player& guest, Player& player)
{
    if (hasPlayed(player)) {
        player.addCredits(guest.credits());
        guest.spendCredits(guest.credits());
    } else {
        swapProgress(guest, player);
        readdressOwnGifts(guest, player);
        player.record["created_at"] = guest.createdAt();
    }
    guest.record.remove("may_merge_into");
    player.record["merge_count"] = mergeCount(player) + 1;
}

/// The bonus comes as a grant that names it, and is booked when the player collects it.
void grantBonus(Player& player)
{
    DataNode grant = player.world.content.setting("rewards")["connect"];
    grant["reward"] = DataNode::array({DataNode::object({{"type", "credits"}, {"amount", bonus(player)}})});
    Rewards::grant(player, std::move(grant));
}

} // namespace

void allow(Player& guest, const std::string& qid)
{
    if (NetworkUsers::userIdOf(guest).empty())
        guest.record["may_merge_into"] = qid;
}

void atLogin(Player& player, const DataNode& form)
{
    std::optional<Player> guest = Player::find(player.world, form["qid_to_upgrade"].asString());
    if (guest && guest->record.get("may_merge_into").asString() == player.id() && mergeCount(player) < mergeMax(player))
        merge(*guest, player);
    if (!hasPlayed(player) && NetworkUsers::isOn(player, NetworkUsers::socialNetwork))
        grantBonus(player);
}

int64_t bonus(const Player& player)
{
    return player.world.content.table("basic")["merge_bonus"].asLong();
}

void describe(Player& player, DataNode& reply)
{
    reply["merge_count"] = mergeCount(player);
    reply["merge_max"] = mergeMax(player);
}

} // namespace standin::AccountMerge
