#include "standin/core/Registry.h"
#include "standin/features/Rewards.h"
#include "standin/features/SpinReport.h"

#include "platform/base/Strings.h"
#include "standin/slots/Machine.h"

namespace standin::Campaigns {

namespace {

const DataNode& campaignsOf(const Player& player)
{
    return player.world.content.table("login")["challenges"];
}

DataNode& stateOf(Player& player, const DataNode& campaign)
{
    return player.state("campaigns")[campaign["experiment"].asString()];
}

void sendProgress(Player& player, const DataNode& action)
{
    const std::string wanted = action["experiment"].asString();
    for (const DataNode& campaign : campaignsOf(player).items()) {
        if (!wanted.empty() && wanted != campaign["experiment"].asString())
            continue;
        const DataNode& state = stateOf(player, campaign);
        player.raise("challenge_campaign_progress",
            DataNode::object({
                {"experiment", campaign["experiment"]},
                {"event_index", state["mission"].asInt()},
                {"types", state["amounts"].isArray() ? state["amounts"] : DataNode::array()},
            }));
    }
}

/// Books what a finished mission pays. The client shows the same prizes and adds them to what it shows when the player
/// collects them; unlocks, levels and charms reach it by events of their own.
void payRewards(Player& player, const DataNode& mission)
{
    for (const DataNode& reward : mission["rewards"].items()) {
        // The server writes amounts as text.
        const int64_t amount = tryParseLong(reward["count"].asString()).value_or(reward["count"].asLong());
        Rewards::pay(player, reward["definition"].asString(), amount);
    }
}

// Objectives other than spins are not counted yet.
bool counts(const DataNode& objective, const SpinReport& spin)
{
    const std::string game = objective["games"].asString();
    return objective["definition"].asString() == "spin" && spin.wager >= objective["min_wager"].asLong()
        && (game.empty() || game == spin.machine.key());
}

void advance(Player& player, const DataNode& campaign, const SpinReport& spin)
{
    DataNode& state = stateOf(player, campaign);
    const int mission = state.get("mission").asInt();
    if (mission >= campaign["events"].size())
        return;

    const DataNode& objectives = campaign["events"][mission]["types"];
    List<int> amounts;
    List<int> justDone;
    bool isAllDone = true;
    for (int i = 0; i < objectives.size(); ++i) {
        const int needed = objectives[i]["count"].asInt();
        int amount = state.get("amounts")[i].asInt();
        if (amount < needed && counts(objectives[i], spin) && ++amount == needed)
            justDone.push_back(i);
        isAllDone = isAllDone && amount >= needed;
        amounts.push_back(amount);
    }
    state["amounts"] = isAllDone ? DataNode::array() : DataNode(amounts);
    state["mission"] = isAllDone ? mission + 1 : mission;
    if (justDone.empty())
        return;
    if (isAllDone)
        payRewards(player, campaign["events"][mission]);

    const char* ending = mission + 1 == campaign["events"].size() ? "campaign_complete" : "event_complete";
    player.raise("challenge_type_complete",
        DataNode::object({
            {"experiment", campaign["experiment"]},
            {"completion_type", isAllDone ? ending : "type_complete"},
            {"event_index", mission + 1},
            {"types", justDone},
        }));
}

std::string lostEventOf(const DataNode& campaign)
{
    return campaign["experiment"].asString() + "-" + std::to_string(campaign["end_time"].asLong());
}

/// A campaign whose time ran out before its last mission was done is lost, which the player hears of until they have
/// seen it: once a session.
void raiseLost(Player& player)
{
    const int64_t now = player.world.now();
    for (const DataNode& campaign : campaignsOf(player).items()) {
        DataNode& state = stateOf(player, campaign);
        const bool isOver = campaign["enabled"].asBool() && now >= campaign["end_time"].asLong();
        const bool isFinished = state.get("mission").asInt() >= campaign["events"].size();
        const std::string event = lostEventOf(campaign);
        if (!isOver || isFinished || state.get("lost_seen").asString() == event || state.get("lost_raised").asBool())
            continue;
        state["lost_raised"] = true;
        player.raise(
            "challenge_campaign_lost", DataNode::object({{"experiment", campaign["experiment"]}, {"event", event}}));
    }
}

void raiseLostAtLogin(Player& player, DataNode&)
{
    for (const DataNode& campaign : campaignsOf(player).items())
        stateOf(player, campaign)["lost_raised"] = false;
    raiseLost(player);
}

void acknowledgeLost(Player& player, const DataNode& action)
{
    const std::string event = action["event"].asString();
    for (const DataNode& campaign : campaignsOf(player).items()) {
        if (lostEventOf(campaign) == event)
            stateOf(player, campaign)["lost_seen"] = event;
    }
}

void countSpin(Player& player, SpinReport& spin)
{
    const int64_t now = player.world.now();
    for (const DataNode& campaign : campaignsOf(player).items()) {
        if (campaign["enabled"].asBool() && campaign["start_time"].asLong() <= now
            && now < campaign["end_time"].asLong())
            advance(player, campaign, spin);
    }
}

} // namespace

STANDIN_FEATURE(Campaigns)
{
    registry.action("challenge_campaign_progress", sendProgress);
    registry.action("challenge_campaign_lost_seen", acknowledgeLost);
    registry.loginData.push_back(raiseLostAtLogin);
    registry.afterBatch.push_back(raiseLost);
    registry.afterSpin.push_back(countSpin);
}

} // namespace standin::Campaigns
