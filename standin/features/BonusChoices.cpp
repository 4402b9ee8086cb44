// The free-spins choice: a spin offers some free-spins games, and the player's choice is played once and paid.

#include "standin/core/Registry.h"
#include "standin/features/SpinReport.h"
#include "standin/slots/Machine.h"

#include <algorithm>

namespace standin {

namespace {

DataNode& offerOf(Player& player, const std::string& machine)
{
    return player.state("slots")[machine]["bonus_choice"];
}

DataNode* findChoices(DataNode& outcome)
{
    if (outcome.has("bonus_game_choices"))
        return &outcome["bonus_game_choices"];
    if (!outcome.has("outcomes"))
        return nullptr;
    for (DataNode& inner : outcome["outcomes"].items()) {
        if (DataNode* found = findChoices(inner))
            return found;
    }
    return nullptr;
}

/// Only the spin's own offer can be taken up, and each spin forgets the one before. The client finds the offer on the
/// spin itself, where the bonus that made it lies deeper.
void rememberOffer(Player& player, SpinReport& report)
{
    DataNode& offer = offerOf(player, report.machine.key());
    offer = DataNode();
    DataNode* found = findChoices(report.outcome);
    if (!found)
        return;
    for (DataNode& choice : (*found)["choices"].items()) {
        offer["choices"].push(choice.get("key_name"));
        // What was forced inside a choice waits for it, and the client is not told.
        if (choice.has(FORCED_KEY)) {
            offer["forced"][choice.get("key_name").asString()] = choice.get(FORCED_KEY);
            choice.remove(FORCED_KEY);
        }
    }
    const DataNode choices = *found;
    offer["group"] = choices.get("key_name");
    offer["bet_multiplier"] = report.wager / report.machine.baseWager();
    report.outcome["bonus_game_choices"] = choices;
}

void playChoice(Player& player, const DataNode& action)
{
    Testers::checkChoices(player, action);
    Machine& machine = player.world.machine(action["game"].asString());
    DataNode& offer = offerOf(player, machine.key());
    const std::string chosen = action["bonus_game"].asString();
    const auto& offered = offer.get("choices").items();
    const bool isOffered = offer.get("group").asString() == action["bonus_game_group"].asString()
        && std::ranges::any_of(offered, [&](const DataNode& name) { return name.asString() == chosen; });
    const Bonus* bonus = isOffered ? machine.bonusNamed(chosen) : nullptr;
    if (!bonus)
        throw Refusal("The spin offered no such choice.");

    // The bet is the spin's, whatever the client says of it now.
    const int64_t betMultiplier = offer.get("bet_multiplier").asLong(1);
    const DataNode forced = offer.get("forced").get(chosen);
    offer = DataNode();
    DataNode memory;
    Round round{.dice = player.world.dice, .memory = memory, .action = action};
    round.betMultiplier = betMultiplier;
    for (const DataNode& name : forced.items())
        machine.force(round, name.asString());
    BonusResult result = bonus->play(round);
    const int64_t won = result.credits * betMultiplier;
    player.addCredits(won);
    result.outcome["game"] = machine.key();
    result.outcome["credits"] = won;
    player.raise("slots_outcome", std::move(result.outcome));
}

} // namespace

STANDIN_FEATURE(BonusChoices)
{
    registry.action("play_bonus_choice_game2", playChoice);
    registry.afterSpin.push_back(rememberOffer);
}

} // namespace standin
