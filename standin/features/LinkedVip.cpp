// The linked VIP network: a player links an address, which stays pending until the player confirms it by e-mail.

#include "standin/core/Registry.h"

namespace standin::LinkedVip {

namespace {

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

void cancelPending(Player& player, const DataNode&)
{
    player.state("linked_vip") = DataNode::object();
    answer(player, "network_cancel_pending_authorization");
}

void disconnect(Player& player, const DataNode&)
{
    player.state("linked_vip") = DataNode::object();
    answer(player, "network_disconnect");
}

void addToLogin(Player& player, DataNode& login)
{
    login["player"]["network_state"] = networkState(player);
}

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
}

} // namespace standin::LinkedVip
