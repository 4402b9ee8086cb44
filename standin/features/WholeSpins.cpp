#include "standin/features/WholeSpins.h"

#include "standin/core/Registry.h"
#include "standin/core/World.h"
#include "standin/features/Charms.h"
#include "standin/slots/Machine.h"

namespace standin {

namespace {

/// Enough for any run at any bet, and refilled long before it could run out.
constexpr int64_t balance = 1'000'000'000'000'000;
/// Far ahead of any clock, so that the windows last the whole run.
constexpr int64_t windowEnd = 4'000'000'000;

/// The big slice's storm, which a player meets in its window: the chance charm, which raises the mystery gifts as their
/// live window does, is the player's own.
DataNode stormRunning()
{
    return DataNode::parse(R"({
        "login": {"irka": {"big_slice_increase_chance": {"enabled": true}}},
        "live_data": {"INCREASE_BIG_SLICE_ENABLED": true, "INCREASE_BIG_SLICE_CHANCE_START_TIMESTAMP": 0,
            "INCREASE_BIG_SLICE_CHANCE_END_TIMESTAMP": )"
        + std::to_string(windowEnd) + "}}");
}

void act(Player& player, const std::string& type, const DataNode& action)
{
    const Registry::ActionHandler handler = Registry::instance().findAction(type);
    if (!handler)
        throw Fault("The server has no action " + type);
    handler(player, action);
}

} // namespace

WholeSpins::WholeSpins(World& world, const std::string& machineKey, int64_t wager, bool raised, uint64_t seed)
    : world(world)
    , player(Player::create(world))
    , key(machineKey)
    , wager(wager)
{
    const bool isStormOn = world.content.isInExperiment("big_slice_increase_chance")
        && world.content.table("live_data")["INCREASE_BIG_SLICE_CHANCE_END_TIMESTAMP"].asLong() == windowEnd;
    if (raised && !isStormOn && world.content.machines()[key]["lobby"]["feature"].asString() == "big_slice")
        world.overrideTables(stormRunning());
    world.dice = Dice::seededBy(key + " at " + std::to_string(wager) + (raised ? ", raised" : "")
        + (seed != 0 ? ", seed " + std::to_string(seed) : ""));
    // The top level opens every bet and pays no more level-ups; the machine is opened for good, as a VIP room's would
    // be for its level.
    player.record["level"] = world.content.setting("levels")["max_level"].asInt(1);
    player.state("slots")[key]["is_permanent_unlock"] = true;
    if (raised && !Charms::activateGift(player, DataNode::object({{"charm_type", "mystery_gift_chance"}})))
        throw Fault("The chance charm would not start");
    player.takeEvents();
}

Simulation WholeSpins::play(int spins)
{
    Simulation measured{.spins = spins, .betMultiplier = wager / world.machine(key).baseWager()};
    double squares = 0;
    for (int i = 0; i < spins; ++i)
        playOne(measured, squares);
    measured.returned /= spins;
    measured.meanSquare = squares / spins;
    measured.hitRate /= spins;
    for (auto& [part, returned] : measured.returnedBy)
        returned /= static_cast<double>(spins) * static_cast<double>(wager);
    return measured;
}

void WholeSpins::playOne(Simulation& measured, double& squares)
{
    if (player.credits() < balance / 2)
        player.record["credits"] = balance;
    const int64_t before = player.credits();
    act(player, "slots_spin15",
        DataNode::object({{"type", "slots_spin15"}, {"game", key}, {"flat_wager_amount", wager}}));
    std::map<std::string, int64_t> paidBy;
    pay(player.takeEvents(), paidBy);
    for (const auto& hook : Registry::instance().afterBatch)
        hook(player);
    pay(player.takeEvents(), paidBy);

    const int64_t won = player.credits() - before + wager;
    int64_t beside = 0;
    for (const auto& [part, credits] : paidBy) {
        measured.returnedBy[part] += static_cast<double>(credits);
        measured.timesPlayed[part] += credits > 0;
        beside += credits;
    }
    measured.returnedBy["reels"] += static_cast<double>(won - beside);
    const double bets = static_cast<double>(won) / static_cast<double>(wager);
    measured.returned += bets;
    squares += bets * bets;
    measured.hitRate += won > 0;
}

/// Takes up what the reply offers, as the client does once the spin has shown: an offered choice of free spins, one of
/// them as likely as another, and every summary that waits to be seen, which pays the gift behind it.
void WholeSpins::pay(const List<DataNode>& events, std::map<std::string, int64_t>& paidBy)
{
    // A gift's summary is raised before the outcome that carries the gift, which says what kind it is.
    std::map<std::string, std::string> gifts;
    for (const DataNode& event : events) {
        for (const DataNode& gift : event["mystery_gifts"].items())
            gifts[gift["event"].asString()] = gift["bonus_game"].asString();
    }
    List<DataNode> later;
    for (const DataNode& event : events) {
        const std::string type = event["type"].asString();
        if (type == "progressive_jackpot_won")
            paidBy["jackpots"] += event["credits"].asLong();
        if (type == "slots_outcome" && event.has("bonus_game_choices")) {
            const DataNode& offer = event["bonus_game_choices"];
            const auto& choices = offer["choices"].items();
            act(player, "play_bonus_choice_game2",
                DataNode::object({{"game", key}, {"bonus_game_group", offer["key_name"]},
                    {"bonus_game", choices[world.dice.below(choices.count())]["key_name"]}}));
            for (DataNode& played : player.takeEvents())
                later.push_back(std::move(played));
        }
        if (type == "pending_bonus_summary_id") {
            const std::string id = event["event"].asString();
            const int64_t before = player.credits();
            act(player, "bonus_game_summary_seen", DataNode::object({{"event", id}}));
            if (const int64_t paid = player.credits() - before; paid > 0 || gifts.contains(id))
                paidBy[gifts.contains(id) ? gifts[id] : "summaries"] += paid;
        }
    }
    if (!later.empty())
        pay(later, paidBy);
}

} // namespace standin
