// A VIP's name and phone number, for which the server pays a reward once. The experiment "vip_phone_number" picks the
// players whom the game invites; nobody else is paid for a number.

#include "standin/core/Registry.h"

#include <algorithm>

namespace standin {

namespace {

constexpr const char* REWARD_STAMP = "reward_for_vip_phone_num";

int64_t rewardOf(const Player& player)
{
    return std::max<int64_t>(player.world.content.setting("vip_phone")["coin_reward_amount"].asLong(), 0);
}

bool wasRewarded(const Player& player)
{
    return !player.record.get("features").get("profile").get("my_timestamps").get(REWARD_STAMP).isNull();
}

void refuse(Player& player, const std::string& message)
{
    player.raise("update_vip_data_failed", DataNode::object({{"error_msg", message}}));
}

void submit(Player& player, const DataNode& action)
{
    if (!player.world.content.isInExperiment("vip_phone_number"))
        throw Refusal("No reward is offered for a phone number.");
    const std::string number = action["phone_num"].asString();
    if (wasRewarded(player))
        return refuse(player, "This account has already been rewarded.");
    if (number.size() != 10 || !std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; }))
        return refuse(player, "That is not a ten-digit phone number.");
    if (action["first_name"].asString().empty() || action["last_name"].asString().empty())
        return refuse(player, "Both names are needed.");
    DataNode& state = player.state("vip_phone");
    state["phone_num"] = number;
    state["first_name"] = action["first_name"].asString();
    state["last_name"] = action["last_name"].asString();
    state["send_sms"] = action["send_sms"].asString() == "1";
    const std::string event = "vip_phone_reward_1";
    state["event"] = event;
    player.raise(REWARD_STAMP, DataNode::object({{"coin_amt", rewardOf(player)}, {"event", event}}));
}

/// Pays once, and stamps the account so that the invitation is not made again.
void accept(Player& player, const DataNode& action)
{
    DataNode& state = player.state("vip_phone");
    if (action["event"].asString().empty() || state.get("event").asString() != action["event"].asString())
        throw Refusal("There is no such reward.");
    if (wasRewarded(player))
        throw Refusal("The reward has been paid.");
    player.addCredits(rewardOf(player));
    player.state("profile")["my_timestamps"][REWARD_STAMP] = std::to_string(player.world.now());
}

} // namespace

STANDIN_FEATURE(VipPhone)
{
    registry.action("update_vip_data", submit);
    registry.action("accept_reward_for_vip_phone_num", accept);
}

} // namespace standin
