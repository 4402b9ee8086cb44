// Entering a machine and spinning it.

#include "standin/core/Registry.h"
#include "standin/features/Levels.h"
#include "standin/features/MachineAccess.h"
#include "standin/features/SpinReport.h"
#include "standin/protocol/Amounts.h"
#include "standin/slots/Machine.h"

namespace standin {

namespace {

DataNode& stateOf(Player& player, const Machine& machine)
{
    return player.state("slots")[machine.key()];
}

/// The bet must be one of the machine's wager set that the player's level has opened, which are all that the client's
/// spin panel offers, its max bet and a select-bet dialog's choice included.
int64_t checkedWager(const Player& player, const Machine& machine, const DataNode& action)
{
    const int64_t wager = Amounts::whole(action, "flat_wager_amount");
    if (!MachineAccess::allowedWagers(player, machine.record).contains(wager) || wager % machine.baseWager() != 0)
        throw Refusal("Invalid wager: " + std::to_string(wager));
    return wager;
}

/// What a test asked of the machine's next spin, or a tester's spin of the developer panel, comes up on this one.
void steer(Round& round, World& world, const Machine& machine, const DataNode& action)
{
    const DataNode ordered = world.steering.get(machine.key());
    world.steering.remove(machine.key());
    for (const DataNode& name : ordered["names"].items())
        machine.force(round, name.asString());
    machine.forceTier(round, action["tier_id"].asInt());
    for (const DataNode& stop : (ordered.has("stops") ? ordered["stops"] : action["slot_stops"]).items())
        round.forcedStops.push_back(stop.asInt());
    if (action["independent_stops"].size() > 0)
        round.forcedStops = machine.baseMode().reelSet.stopsOfCells(action["independent_stops"]);
    machine.forceByStops(round);
}

void startGame(Player& player, const DataNode& action)
{
    const Machine& machine = player.world.machine(action["game"].asString());
    player.raise("slots_game_started", machine.describeStart(stateOf(player, machine)["memory"]));
}

void spin(Player& player, const DataNode& action)
{
    Testers::checkChoices(player, action);
    Machine& machine = player.world.machine(action["game"].asString());
    if (const std::optional<std::string> reason = MachineAccess::whyClosed(player, machine.record))
        throw Refusal(*reason);
    const int64_t wager = checkedWager(player, machine, action);
    player.spendCredits(wager);

    DataNode& state = stateOf(player, machine);
    state["spin_count"] = state.get("spin_count").asLong() + 1;
    Round round{.dice = player.world.dice, .memory = state["memory"], .action = action};
    round.betMultiplier = wager / machine.baseWager();
    steer(round, player.world, machine, action);
    const Spin result = machine.play(round);

    const int64_t won = result.paid();
    player.addCredits(won);
    SpinReport report{machine, action, wager, won, round.played, result.toOutcome(), wager};
    report.outcome["wager"] = wager;
    for (const auto listener : Registry::instance().afterSpin)
        listener(player, report);
    player.raise("slots_outcome", std::move(report.outcome));
    Levels::addExperience(player, report.experience);
}

/// A machine that another of our apps unlocks says which app, and where to get it, until the player has it for good.
bool isPromoted(const DataNode& record, const DataNode& state)
{
    return record["lobby"]["xpromo"].has("app") && !state.get("is_permanent_unlock").asBool();
}

/// Our other app, installed on the player's device, opens the machines that it promotes for good, each announced as
/// the cross-promotion's unlock.
void appInstalled(Player& player, const DataNode& action)
{
    const std::string app = action["app_id"].asString();
    DataNode& played = player.state("slots");
    for (const auto& [key, record] : player.world.content.machines().members()) {
        if (app.empty() || record["lobby"]["xpromo"]["app"].asString() != app || !isPromoted(record, played.get(key)))
            continue;
        played[key]["is_permanent_unlock"] = true;
        player.raise(
            "game_unlock", DataNode::object({{"game_key", key}, {"feature", "xpromo"}, {"xpromo_target", app}}));
    }
}

void addToLogin(Player& player, DataNode& login)
{
    const DataNode& machines = player.world.content.machines();
    const DataNode& played = player.state("slots");
    const auto add = [&](const std::string& key, const DataNode& state) {
        DataNode entry = DataNode::object({
            {"slots_game", key},
            {"spin_count", state.get("spin_count").asLong()},
            {"is_permanent_unlock", state.get("is_permanent_unlock").asBool()},
        });
        if (const DataNode& record = machines.get(key); isPromoted(record, state)) {
            entry["unlock_type"] = "xpromo";
            entry["xpromo_target"] = record["lobby"]["xpromo"]["app"].asString();
            entry["xpromo_url"] = record["lobby"]["xpromo"]["url"].asString();
        }
        login["player"]["slots_games"].push(std::move(entry));
    };
    for (const auto& [key, state] : played.members())
        add(key, state);
    for (const auto& [key, record] : machines.members()) {
        if (!played.has(key) && isPromoted(record, played.get(key)))
            add(key, played.get(key));
    }
}

} // namespace

STANDIN_FEATURE(SlotPlay)
{
    registry.action("slots_start_game", startGame);
    registry.action("slots_spin15", spin);
    registry.developerAction("slots_spin_dev", spin);
    registry.action("app_installed", appInstalled);
    registry.loginData.push_back(addToLogin);
}

} // namespace standin
