#include "standin/backend/NetworkUsers.h"
#include "standin/core/Registry.h"
#include "standin/features/Inbox.h"

// Winning back a lapsed friend. With the friend list the server offers the player a friend to invite back, with a
// bounty and the credits of a pick; once the player sends the invite, the friend is taken to come back before the
// player's next visit, which opens with the friend's thanks and the final reward: the visit that sent the invite has
// had its offer, and is not handed a second dialog on top of it. The player is also welcomed back by a friend once.
// Each reply pays once.

namespace standin::ReactivateFriend {

namespace {

const DataNode& settingsOf(const World& world)
{
    return world.content.setting("reactivate_friend");
}

std::string nextEventId(Player& player)
{
    DataNode& last = player.state("reactivate_friend")["last_event"];
    last = last.asLong() + 1;
    return "reactivate_" + last.toText();
}

/// A friend who plays: the account, and the friend list's record of it, which names the machine that they play.
struct PlayingFriend {
    Player account;
    DataNode person;
};

/// The friends who play, as the friend list names them to the client.
List<PlayingFriend> playingFriends(Player& player)
{
    List<PlayingFriend> friends;
    for (const DataNode& person : NetworkUsers::friendsWho(player.world, true))
        friends.push_back({NetworkUsers::findOrCreate(player.world, NetworkUsers::socialNetwork,
                               person["id"].asString(), person["name"].asString()),
            person});
    return friends;
}

/// Raised after the friend list, so that the client knows whom the events name.
void raiseWithFriendList(Player& player)
{
    const DataNode& rules = settingsOf(player.world);
    if (!rules["enabled"].asBool() || !NetworkUsers::isOn(player, NetworkUsers::socialNetwork)
        || !Inbox::sendsFriendList(player))
        return;
    const List<PlayingFriend> friends = playingFriends(player);
    if (friends.empty())
        return;
    DataNode& state = player.state("reactivate_friend");
    if (!state.has("offer")) {
        Player lapsed = friends.back().account;
        // The invite names the machine the friend list says this friend plays, so that the two agree.
        const std::string plays = friends.back().person.get("plays").asString();
        DataNode offer = DataNode::object({
            {"friend_id", lapsed.id()},
            {"fb_id", NetworkUsers::userIdOf(lapsed)},
            {"bounty", rules["bounty"].asLong()},
            {"event", nextEventId(player)},
            {"game", plays.empty() ? rules["game"].asString() : plays},
            {"bonus_game_outcome", DataNode::object({{"picks", rules["picks"]}, {"reveals", rules["reveals"]}})},
        });
        state["offer"] = offer;
        player.raise("reactivate_friend_offer", std::move(offer));
    }
    if (state.has("back") && state["back"].get("due").asBool()) {
        DataNode back = state["back"];
        back.remove("due");
        state.remove("back");
        player.raise("reactivate_friend_successful", std::move(back));
    }
    if (!state.has("invited") && rules["welcome_back"].asBool()) {
        DataNode invited = DataNode::object({
            {"sender", friends.front().account.id()},
            {"event", nextEventId(player)},
            {"amount", rules["receiver_gift"].asLong()},
            {"more_senders", rules["more_senders"].asInt()},
        });
        state["invited"] = invited;
        state["owed"][invited["event"].asString()] = invited["amount"];
        player.raise("reactivate_friend_invited", std::move(invited));
    }
}

/// The invite pays the pick; the friend comes back and the final reward is owed.
void send(Player& player, const DataNode& action)
{
    DataNode& state = player.state("reactivate_friend");
    DataNode& offer = state["offer"];
    if (offer.isNull() || offer.get("sent").asBool() || offer["friend_id"].asString() != action["player_id"].asString())
        throw Refusal("There is no offer for that friend.");
    offer["sent"] = true;
    const List<DataNode>& picks = offer["bonus_game_outcome"]["picks"].items();
    player.addCredits(picks.empty() ? 0 : picks[0].asLong());
    const std::string event = nextEventId(player);
    state["owed"][event] = offer["bounty"];
    state["back"] =
        DataNode::object({{"recipient", offer["friend_id"]}, {"event", event}, {"amount", offer["bounty"]}});
}

/// The friend who was sent an invite is back by the next login, and says so once the friend list has gone out.
void friendComesBack(Player& player, DataNode&)
{
    DataNode& state = player.state("reactivate_friend");
    if (state.has("back"))
        state["back"]["due"] = true;
}

/// Both the welcome gift and the final reward are paid once, when collected.
void collectOwed(Player& player, const DataNode& action)
{
    DataNode& owed = player.state("reactivate_friend")["owed"];
    const std::string event = action["event"].asString();
    if (!owed.has(event))
        throw Refusal("Nothing is owed for " + event + ".");
    player.addCredits(owed[event].asLong());
    owed.remove(event);
}

} // namespace

STANDIN_FEATURE(ReactivateFriend)
{
    registry.loginData.push_back(friendComesBack);
    registry.afterBatch.push_back(raiseWithFriendList);
    registry.action("reactivate_friend_send", send);
    registry.action("reactivate_friend_accepted", collectOwed);
    registry.action("reactivate_friend_finish", collectOwed);
}

} // namespace standin::ReactivateFriend
