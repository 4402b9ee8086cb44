// The friend list, and the gifts that friends leave in the player's inbox until they are accepted.

#include "standin/features/Inbox.h"

#include "standin/backend/NetworkUsers.h"
#include "standin/core/Registry.h"
#include "standin/features/Charms.h"
#include "standin/features/Gifts.h"
#include "standin/features/RaceToRiches.h"
#include "standin/features/Subscriptions.h"
#include "standin/features/Vip.h"
#include "standin/slots/Machine.h"

#include <algorithm>

namespace standin::Inbox {

namespace {

constexpr int64_t secondsPerDay = 86400;

const DataNode& rulesOf(World& world)
{
    return world.content.setting("inbox");
}

DataNode activeFriend(Player& player, const DataNode& person)
{
    World& world = player.world;
    Player account = NetworkUsers::findOrCreate(
        world, NetworkUsers::socialNetwork, person["id"].asString(), person["name"].asString());
    const std::string name = person["name"].asString();
    // A friend takes one gift of each kind a day, and is asked for credits once.
    const auto isFreeFor = [&](const char* giftType) { return !Gifts::wasSentToday(player, giftType, account.id()); };
    return DataNode::object({
        {"id", account.id()},
        {"fb_id", person["id"]},
        {"first_name", person["first_name"]},
        {"last_name", name.substr(std::min(name.size(), person["first_name"].asString().size() + 1))},
        {"can_send_credits", isFreeFor("send_credits")},
        {"can_send_gift_bonus", isFreeFor("send_gift_bonus")},
        {"can_ask_for_credits", isFreeFor("ask_for_credits")},
        {"can_send_charm", Charms::canSendCharm(player) && isFreeFor("send_charm")},
        {"can_invite", false},
        {"experience_level", 1},
        {"credits", account.credits()},
        {"quest_current_milestone", RaceToRiches::milestoneOf(account, name)},
        // The game that the friend selector says the friend plays: one of ours, or another of the maker's for a
        // friend who has not installed this one.
        {"other_games", person.get("plays").asString()},
    });
}

DataNode invitableFriend(const DataNode& person)
{
    const std::string name = person["name"].asString();
    return DataNode::object({
        {"id", person["id"]},
        {"first_name", person["first_name"]},
        {"last_name", name.substr(std::min(name.size(), person["first_name"].asString().size() + 1))},
        {"can_invite", true},
        // Only invites go to friends who do not play.
        {"can_send_credits", false},
        {"can_send_gift_bonus", false},
        {"can_ask_for_credits", false},
        {"can_send_charm", false},
        {"other_games", person.get("plays").asString()},
    });
}

DataNode& pendingOf(Player& player)
{
    DataNode& pending = player.state("inbox")["pending"];
    if (pending.isNull())
        pending = DataNode::array();
    return pending;
}

std::string nextEventId(Player& player)
{
    DataNode& last = player.state("inbox")["last_event"];
    last = last.asLong() + 1;
    return "gift_" + last.toText();
}

/// Each day the first friends who play leave the player some credits.
void leaveDailyGifts(Player& player, const List<DataNode>& friends)
{
    DataNode& state = player.state("inbox");
    const int64_t today = player.world.now() / secondsPerDay;
    if (state.has("gifted_day") && state["gifted_day"].asLong() == today)
        return;
    state["gifted_day"] = today;
    const DataNode& rules = rulesOf(player.world);
    for (int i = 0; i < std::min(friends.count(), rules["daily_gifts"].asInt()); ++i) {
        pendingOf(player).push(DataNode::object({
            {"type", "gift_credits"},
            {"event", nextEventId(player)},
            {"sender_qid", friends[i]["id"]},
            {"amount", rules["gift_amount"]},
            {"message", friends[i]["first_name"].asString() + " sent you free coins!"},
        }));
    }
    // Where the rules name a machine, the first friend also gives its free spins.
    const std::string game = rules["gift_bonus_game"].asString();
    if (game.empty() || friends.empty())
        return;
    const Bonus* bonus = player.world.machine(game).giftableFreeSpins();
    if (!bonus)
        throw Fault(game + " has no free spins to give");
    pendingOf(player).push(DataNode::object({
        {"type", "gift_bonus"},
        {"event", nextEventId(player)},
        {"sender_qid", friends[0]["id"]},
        {"slots_game", game},
        {"bonus_game", bonus->name},
        {"message", friends[0]["first_name"].asString() + " sent you a bonus game!"},
    }));
}

/// A guest is on no social network, and so has no friends.
void sendFriendList(Player& player, const DataNode&)
{
    DataNode active = DataNode::array();
    DataNode invitable = DataNode::array();
    List<DataNode> players;
    if (NetworkUsers::isOn(player, NetworkUsers::socialNetwork)) {
        for (const DataNode& person : NetworkUsers::friendsWho(player.world, true)) {
            players.push_back(activeFriend(player, person));
            active.push(players.back());
        }
        for (const DataNode& person : NetworkUsers::friendsWho(player.world, false))
            invitable.push(invitableFriend(person));
    }
    player.raise("friend_list", DataNode::object({{"active_friends", active}, {"invitable_friends", invitable}}));

    // The gifts follow the list, since the client keeps only those of senders that it knows.
    leaveDailyGifts(player, players);
    for (const DataNode& gift : pendingOf(player).items())
        player.raise(gift["type"].asString(), gift);
}

int64_t withVipBonus(Player& player, int64_t credits)
{
    for (const DataNode& row : player.world.content.table("global")["vip_new_levels"].items()) {
        if (row["level_number"].asInt() == Vip::levelOf(player))
            return credits + credits * row["receive_gift_bonus_pct"].asLong() / 100;
    }
    return credits;
}

/// How many gifts of a kind the player has accepted today.
DataNode& acceptedToday(Player& player, const std::string& kind)
{
    DataNode& state = player.state("inbox");
    const int64_t today = player.world.now() / secondsPerDay;
    if (!state.has("accepted_day") || state["accepted_day"].asLong() != today) {
        state["accepted_day"] = today;
        state["accepted"] = DataNode::object();
    }
    return state["accepted"][kind];
}

/// The day's limit is the rules' for a player of the first VIP level; each level above adds what its row of the VIP
/// table adds over the first, as the client raises its own count at a level-up. A subscriber's gift multiplier sets
/// a higher limit while it runs, and a running charm may raise it more.
int64_t acceptsLeft(Player& player, const std::string& kind)
{
    const char* column = kind == "send_credits" ? "credit_gift_bonus_limit" : "free_spin_bonus_limit";
    const int64_t byLevel = Vip::levelValue(player, Vip::levelOf(player), column) - Vip::levelValue(player, 0, column);
    const int64_t limit = std::max(rulesOf(player.world)["accept_limits"][kind].asLong() + byLevel,
        Subscriptions::boostedAcceptLimit(player, kind));
    return std::max<int64_t>(0, limit + Charms::extraAccepts(player, kind) - acceptedToday(player, kind).asLong());
}

/// The client adds a running charm's extra accepts again as it restores the charm, so they are left out here.
void addLimits(Player& player, DataNode& login)
{
    DataNode& limits = login["player"]["request_limits"];
    for (const char* kind : {"send_credits", "send_gift_bonus"})
        limits[kind] = acceptsLeft(player, kind) - Charms::extraAccepts(player, kind);
}

} // namespace

bool sendsFriendList(Player& player)
{
    for (const DataNode& event : player.record.get("events").items()) {
        if (event["type"].asString() == "friend_list")
            return true;
    }
    return false;
}

namespace {

/// A gift is paid once: accepting takes it out of the inbox.
void acceptCredits(Player& player, const DataNode& action)
{
    List<DataNode>& pending = pendingOf(player).items();
    for (int i = 0; i < pending.count(); ++i) {
        if (pending[i]["event"].asString() != action["event"].asString())
            continue;
        const DataNode gift = pending[i];
        if (gift["type"].asString() == "gift_charm") {
            // A sent charm is either started at once or kept; one that cannot start yet stays in the inbox.
            if (action["activate_charm"].asInt() == 0)
                Charms::keepGift(player, gift);
            else if (!Charms::activateGift(player, gift))
                return;
            pending.removeAt(i);
            return;
        }
        const bool isCredits = gift["type"].asString() == "gift_credits" || gift["type"].asString() == "sent_credits";
        if (isCredits && acceptsLeft(player, "send_credits") == 0)
            throw Refusal("No more credit gifts can be accepted today.");
        pending.removeAt(i);
        if (isCredits) {
            DataNode& accepted = acceptedToday(player, "send_credits");
            accepted = accepted.asLong() + 1;
            player.addCredits(withVipBonus(player, gift["amount"].asLong()));
        } else if (gift["type"].asString() == "friend_invite_incentive") {
            // A friend's install pays as a gift does, outside the day's gift limit.
            player.addCredits(withVipBonus(player, gift["amount"].asLong()));
        }
        return;
    }
    throw Refusal("There is no such gift.");
}

/// Declining takes a gift out of the inbox unpaid. The client also declines events that never went into the inbox,
/// such as an offer that it has dealt with, and those leave nothing to forget.
void declineEvent(Player& player, const DataNode& action)
{
    List<DataNode>& pending = pendingOf(player).items();
    const auto found = std::ranges::find_if(
        pending, [&](const DataNode& gift) { return gift["event"].asString() == action["event"].asString(); });
    if (found != pending.end())
        pending.erase(found);
}

/// A gifted bonus is played once, on its own machine at the smallest bet: playing takes it out of the inbox.
void playGiftedBonus(Player& player, const DataNode& action)
{
    List<DataNode>& pending = pendingOf(player).items();
    const auto found = std::ranges::find_if(pending, [&](const DataNode& gift) {
        return gift["type"].asString() == "gift_bonus" && gift["event"].asString() == action["event"].asString();
    });
    if (found == pending.end())
        throw Refusal("There is no such bonus game.");
    if (acceptsLeft(player, "send_gift_bonus") == 0)
        throw Refusal("No more bonus games can be accepted today.");
    const DataNode gift = *found;
    Machine& machine = player.world.machine(gift["slots_game"].asString());
    pending.erase(found);
    DataNode& accepted = acceptedToday(player, "send_gift_bonus");
    accepted = accepted.asLong() + 1;
    playGiftedFreeSpins(player, machine, action, gift["event"], "There is no such bonus game.");
}

/// Every friend who plays takes push notifications.
void answerNotificationsAllowed(Player& player, const DataNode& action)
{
    DataNode allowed = DataNode::object();
    for (const DataNode& qid : action["qids"].items()) {
        const std::string id = qid.asString(qid.toText());
        allowed[id] = Player::find(player.world, id).has_value();
    }
    player.raise("notif_can_send", DataNode::object({{"can_send_notifs", allowed}}));
}

} // namespace

void deliver(Player& recipient, DataNode gift)
{
    gift["event"] = nextEventId(recipient);
    pendingOf(recipient).push(gift);
    recipient.raise(gift["type"].asString(), std::move(gift));
}

DataNode dealGiftedFreeSpins(Player& player, Machine& machine, const DataNode& action, DataNode event,
    const std::string& noSpins, int64_t betMultiplier)
{
    Testers::checkChoices(player, action);
    const Bonus* bonus = machine.giftableFreeSpins();
    if (!bonus)
        throw Refusal(noSpins);
    DataNode memory;
    Round round{.dice = player.world.dice, .memory = memory, .action = action, .betMultiplier = betMultiplier};
    BonusResult result = bonus->play(round);
    return DataNode::object({
        {"game", machine.key()},
        {"event", std::move(event)},
        {"credits", result.credits * betMultiplier},
        {"outcomes", DataNode::array({std::move(result.outcome)})},
    });
}

void playGiftedFreeSpins(Player& player, Machine& machine, const DataNode& action, DataNode event,
    const std::string& noSpins, const std::string& eventType, int64_t betMultiplier)
{
    DataNode outcome = dealGiftedFreeSpins(player, machine, action, std::move(event), noSpins, betMultiplier);
    player.addCredits(outcome["credits"].asLong());
    player.raise(eventType, std::move(outcome));
}

STANDIN_FEATURE(Inbox)
{
    registry.action("get_friend_list", sendFriendList);
    registry.action("accept_credits", acceptCredits);
    registry.action("decline_event", declineEvent);
    registry.action("play_bonus_game5", playGiftedBonus);
    registry.action("notif_can_send", answerNotificationsAllowed);
    registry.loginData.push_back(addLimits);
}

} // namespace standin::Inbox
