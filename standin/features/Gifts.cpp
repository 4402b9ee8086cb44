#include "standin/features/Gifts.h"

#include "platform/base/Strings.h"
#include "standin/core/Registry.h"
#include "standin/features/Charms.h"
#include "standin/features/Inbox.h"
#include "standin/features/MachineAccess.h"
#include "standin/slots/Machine.h"

namespace standin::Gifts {

namespace {

constexpr int64_t secondsPerDay = 86400;

/// The day's sends: how many more credit gifts pay the sender back, and whom each kind of gift has reached.
DataNode& today(Player& player)
{
    DataNode& state = player.state("gifts");
    const int64_t day = player.world.now() / secondsPerDay;
    if (state.get("day").asLong(-1) != day) {
        state["day"] = day;
        state["credit_sends_left"] = player.world.content.setting("gifts")["credit_sends_per_day"].asInt();
        state["sent"] = DataNode::object();
    }
    return state;
}

/// Each day the first few credit gifts that a player sends pay the sender back.
DataNode& sendsToday(Player& player)
{
    return today(player)["credit_sends_left"];
}

void addToLogin(Player& player, DataNode& login)
{
    login["player"]["request_limits"]["send_credits_sends"] = sendsToday(player).asInt();
}

List<std::string> recipientsOf(const DataNode& action)
{
    return split(action["to"].asString(), ',', EmptyParts::Drop);
}

/// The type of the inbox entry that a request of each type becomes for its recipient.
std::string inboxTypeOf(const std::string& giftType)
{
    if (giftType == "send_credits")
        return "gift_credits";
    if (giftType == "send_gift_bonus")
        return "gift_bonus";
    if (giftType == "send_charm")
        return "gift_charm";
    return giftType;
}

/// What a player may send a friend. Every other kind of inbox entry, such as the reward for a friend's install, is
/// the server's to give.
bool isSendable(const std::string& giftType)
{
    return giftType == "send_credits" || giftType == "send_gift_bonus" || giftType == "ask_for_credits"
        || giftType == "send_charm";
}

void sendGift(Player& player, const DataNode& action)
{
    const std::string giftType = action["gift_type"].asString();
    if (!isSendable(giftType))
        throw Refusal("A player cannot send a gift of the type \"" + giftType + "\".");
    if (giftType == "send_charm" && !Charms::isCharm(player, action["charm_type"].asString()))
        throw Refusal("There is no charm \"" + action["charm_type"].asString() + "\" to send.");
    if (giftType == "send_credits") {
        // A send pays back whether or not its friends still take credits from the player today: the client pays
        // itself back as it sends, before it can know.
        DataNode& left = sendsToday(player);
        if (left.asInt() > 0) {
            left = left.asInt() - 1;
            player.addCredits(player.world.content.table("global")["constants"]["credit_send_return_amount"].asLong());
        }
    }

    // Free spins are shared only from a machine that lets its own be given, so every friend can play what arrives.
    // The bonus given is the machine's own, whatever bonus the client names. The game offers the share after free
    // spins won on the machine being played, so a machine closed to the sender is one whose spins they never won.
    std::string bonusGame;
    if (giftType == "send_gift_bonus") {
        const std::string game = action["slots_game"].asString();
        const Machine& machine = player.world.machine(game);
        const Bonus* bonus = machine.giftableFreeSpins();
        if (!bonus)
            throw Refusal(game + " has no free spins to share.");
        if (const std::optional<std::string> reason = MachineAccess::whyClosed(player, machine.record))
            throw Refusal(*reason);
        bonusGame = bonus->name;
    }

    List<std::string> pastTheLimit;
    for (const std::string& qid : recipientsOf(action)) {
        std::optional<Player> recipient = Player::find(player.world, qid);
        // A friend takes one gift or request of each kind a day from the player, and the friend list offers no more.
        if (!recipient || recipient->id() == player.id() || wasSentToday(player, giftType, qid))
            continue;
        // Charms beyond the day's limit are not delivered, and the reply says so, that the client may stop offering.
        if (giftType == "send_charm" && !Charms::countCharmSent(player)) {
            pastTheLimit.push_back(qid);
            continue;
        }
        today(player)["sent"][giftType][qid] = true;
        // The gift waits in the friend's inbox, in the form that the inbox reads, until the friend accepts it.
        DataNode gift = DataNode::object({
            {"type", inboxTypeOf(giftType)},
            {"sender_qid", player.id()},
            {"message", action["message"].asString()},
            {"amount", player.world.content.setting("gifts")["credits_per_gift"].asLong()},
        });
        if (giftType == "send_gift_bonus") {
            gift["slots_game"] = action["slots_game"];
            gift["bonus_game"] = bonusGame;
        } else if (giftType == "send_charm") {
            gift["charm_type"] = action["charm_type"];
        }
        Inbox::deliver(*recipient, std::move(gift));
    }
    if (!pastTheLimit.empty()) {
        player.raise("send_gift_refused",
            DataNode::object({
                {"gift_type", giftType},
                {"to", join(pastTheLimit, ",")},
                {"reason", "daily_limit"},
            }));
    }
}

} // namespace

bool wasSentToday(Player& player, const std::string& giftType, const std::string& friendQid)
{
    return today(player).get("sent").get(giftType).get(friendQid).asBool();
}

STANDIN_FEATURE(Gifts)
{
    registry.loginData.push_back(addToLogin);
    registry.action("send_gift", sendGift);
}

} // namespace standin::Gifts
