#include "standin/core/Registry.h"
#include "standin/features/SpinReport.h"

// A period in which spins earn several times the experience. The settings switch it on: each player gets one period,
// from their next batch of actions on, for its seconds.

namespace standin {

namespace {

const DataNode& rulesOf(const Player& player)
{
    return player.world.content.setting("xp_multiplier");
}

int multiplierOf(const Player& player)
{
    const DataNode& state = player.record.get("features").get("xp_multiplier");
    return state.get("ends_at").asLong() > player.world.now() ? state.get("multiplier").asInt(1) : 1;
}

void announce(Player& player, const DataNode& state)
{
    const int64_t secondsLeft = state.get("ends_at").asLong() - player.world.now();
    player.raise("timed_xp_multiplier_on",
        DataNode::object({{"multiplier", state.get("multiplier").asInt(1)}, {"time_remaining", secondsLeft},
            {"show_dialog", true}}));
}

/// A period that runs is told again at every login, since the client keeps nothing of it.
void announceAtLogin(Player& player, DataNode&)
{
    const DataNode& state = player.state("xp_multiplier");
    if (state.get("ends_at").asLong() > player.world.now())
        announce(player, state);
}

/// Starts the period once the settings switch it on, and ends it when its time is up.
void startOrEnd(Player& player)
{
    DataNode& state = player.state("xp_multiplier");
    const int multiplier = rulesOf(player).get("multiplier").asInt(1);
    if (multiplier > 1 && !state.has("ends_at")) {
        state["multiplier"] = multiplier;
        state["ends_at"] = player.world.now() + rulesOf(player).get("seconds").asLong(3600);
        state["announced_off"] = false;
        return announce(player, state);
    }
    if (!state.has("ends_at") || state.get("announced_off").asBool()
        || state.get("ends_at").asLong() > player.world.now())
        return;
    state["announced_off"] = true;
    player.raise("timed_xp_multiplier_off", DataNode::object({{"multiplier", state.get("multiplier").asInt(1)}}));
}

void multiplyExperience(Player& player, SpinReport& report)
{
    report.experience *= multiplierOf(player);
}

} // namespace

STANDIN_FEATURE(XpMultiplier)
{
    registry.loginData.push_back(announceAtLogin);
    registry.afterBatch.push_back(startOrEnd);
    registry.afterSpin.push_back(multiplyExperience);
}

} // namespace standin
