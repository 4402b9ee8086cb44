// The linked VIP network: a player links an address, which stays pending until the player confirms it by e-mail.
// Confirming makes the link connected and, while the settings name an amount, offers that many credits once.

#include "standin/features/LinkedVip.h"

#include "standin/core/Registry.h"

#include <algorithm>

namespace standin::LinkedVip {

namespace {

int64_t incentiveOf(const Player& player)
{
    return std::max<int64_t>(player.world.content.setting("linked_vip")["connect_incentive"].asLong(), 0);
}

DataNode networkState(Player& player)
{
    const DataNode& state = player.state("linked_vip");
    return DataNode::object(
        {{"status", state.get("status").asString("nothing")}, {"email", state.get("email").asString("")}});
}

void answer(Player& player, const char* type, bool success = true)
{
    player.raise(type, DataNode::object({{"success", success}, {"network_state", networkState(player)}}));
}

void connect(Player& player, const DataNode& action)
{
    const std::string email = action["email"].asString();
    if (email.find('@') == std::string::npos) {
        player.raise("network_connect",
            DataNode::object(
                {{"success", false}, {"reason", "invalid_email"}, {"network_state", networkState(player)}}));
        return;
    }
    DataNode& state = player.state("linked_vip");
    state["email"] = email;
    state["status"] = "pending";
    answer(player, "network_connect");
}

/// Drops the address and its link. The incentive stays with the account, paid or not, so that linking again does not
/// offer it a second time.
void forgetLink(Player& player)
{
    DataNode& state = player.state("linked_vip");
    state.remove("email");
    state.remove("status");
}

void cancelPending(Player& player, const DataNode&)
{
    forgetLink(player);
    answer(player, "network_cancel_pending_authorization");
}

void disconnect(Player& player, const DataNode&)
{
    forgetLink(player);
    answer(player, "network_disconnect");
}

/// The lobby and the connect dialog promise the incentive that the login names, so an account that has been paid it is
/// promised nothing: linking again pays nothing more.
void addToLogin(Player& player, DataNode& login)
{
    login["player"]["network_state"] = networkState(player);
    const bool isPaid = player.record.get("features").get("linked_vip").get("incentive_paid").asBool();
    login["player"]["network_connect_incentive"] = DataNode::object({{"credits", isPaid ? 0 : incentiveOf(player)}});
}

/// Pays the offer of the event named, once; any other event is refused.
void acceptIncentive(Player& player, const DataNode& action)
{
    DataNode& state = player.state("linked_vip");
    const std::string event = action["event"].asString();
    if (event.empty() || state.get("incentive_event").asString() != event)
        throw Refusal("There is no such incentive.");
    if (state.get("incentive_paid").asBool())
        throw Refusal("The incentive has been paid.");
    state["incentive_paid"] = true;
    player.addCredits(state.get("incentive_credits").asLong());
}

} // namespace

bool isConnected(const Player& player)
{
    return player.record.get("features").get("linked_vip").get("status").asString() == "connected";
}

void confirmEmail(Player& player)
{
    DataNode& state = player.state("linked_vip");
    if (state.get("status").asString() != "pending")
        throw Refusal("No link waits for its e-mail.");
    state["status"] = "connected";
    if (state.get("incentive_paid").asBool())
        return;
    // An offer that the player left unaccepted before unlinking is made again as it was, still to be paid once.
    if (state.get("incentive_event").asString().empty()) {
        const int64_t incentive = incentiveOf(player);
        if (incentive <= 0)
            return;
        state["incentive_event"] = "network_incentive_1";
        state["incentive_credits"] = incentive;
    }
    player.raise("network_connect_incentive",
        DataNode::object({{"event", state["incentive_event"]},
            {"incentive", DataNode::object({{"credits", state["incentive_credits"]}})}}));
}

namespace {

} // namespace

STANDIN_FEATURE(LinkedVip)
{
    registry.loginData.push_back(addToLogin);
    registry.action("network_get_state", [](Player& player, const DataNode&) { answer(player, "network_state"); });
    registry.action("network_connect", connect);
    registry.action(
        "network_resend_authorization", [](Player& player, const DataNode&) { answer(player, "network_connect"); });
    registry.action("network_cancel_pending_authorization", cancelPending);
    registry.action("network_disconnect", disconnect);
    registry.action("network_connect_accept_incentive", acceptIncentive);
}

} // namespace standin::LinkedVip
