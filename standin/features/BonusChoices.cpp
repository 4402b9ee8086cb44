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

const DataNode* findChoices(const DataNode& outcome)
{
    if (outcome.has("bonus_game_choices"))
        return &outcome.get("bonus_game_choices");
    for (const DataNode& inner : outcome.get("outcomes").items()) {
        if (const DataNode* found = findChoices(inner))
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
    const DataNode* found = findChoices(report.outcome);
    if (!found)
        return;
    const DataNode choices = *found;
    offer["group"] = choices.get("key_name");
    for (const DataNode& choice : choices.get("choices").items())
        offer["choices"].push(choice.get("key_name"));
    offer["bet_multiplier"] = report.wager / report.machine.baseWager();
    report.outcome["bonus_game_choices"] = choices;
}

void playChoice(Player& player, const DataNode& action)
{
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
    offer = DataNode();
    DataNode memory;
    Round round{.dice = player.world.dice, .memory = memory, .action = action};
    round.betMultiplier = betMultiplier;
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
