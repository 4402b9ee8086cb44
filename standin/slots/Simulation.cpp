/*
 * Plays a machine over many spins and boils them down to averages for each credit bet. One pass
 * sums the returns, their squares and the hits, which are then divided by the spins. As means and
 * counts are all that is kept, runs join by weight and the error needs no single spins.
 */
#include "standin/slots/Simulation.h"

#include "platform/base/Format.h"
#include "standin/slots/Machine.h"

#include <cmath>

namespace standin {

Simulation Simulation::run(const Machine& machine, Dice& dice, int spins, int64_t betMultiplier)
{
    Simulation result{.spins = spins, .betMultiplier = betMultiplier};
    // Starting each generator at 0 keeps one that does not come up in the list, where toString()
    // tells it as never.
    for (const std::string& name : machine.generatorNames())
        result.timesPlayed[name] = 0;

    // One memory serves all the spins, so what the machine keeps there carries over, while each
    // round starts afresh.
    DataNode memory;
    const double wager = static_cast<double>(machine.baseWager());
    double won = 0;
    double squares = 0;
    double hits = 0;
    for (int i = 0; i < spins; ++i) {
        Round round{.dice = dice, .memory = memory, .betMultiplier = betMultiplier};
        // At one bet throughout, what is paid at a bet of its own is paid at this one too.
        int64_t credits = machine.play(round).paid() / betMultiplier;
        // A player offered a choice of bonuses takes one, each as likely, and is paid what it wins too.
        for (const std::string& name : List<std::string>(round.played)) {
            const Bonus* bonus = machine.bonusNamed(name);
            const List<const Bonus*> choices = bonus ? bonus->offered() : List<const Bonus*>();
            if (choices.empty())
                continue;
            DataNode chosenMemory;
            Round chosen{.dice = dice, .memory = chosenMemory, .betMultiplier = betMultiplier};
            credits += choices[dice.below(choices.count())]->play(chosen).credits;
            // These appends are why the loop runs over a copy of the names. What the chosen bonus
            // played is counted, but offers no further choice.
            for (const std::string& played : chosen.played)
                round.played.push_back(played);
        }
        // Credits come for a bet multiplier of 1, as the player is paid them times the multiplier.
        const double bets = static_cast<double>(credits) / wager;
        won += bets;
        squares += bets * bets;
        hits += credits > 0;
        for (const std::string& name : round.played)
            ++result.timesPlayed[name];
    }
    result.returned = won / spins;
    result.meanSquare = squares / spins;
    result.hitRate = hits / spins;
    return result;
}

void Simulation::add(const Simulation& more)
{
    if (more.betMultiplier != betMultiplier)
        throw Fault("Runs at different bets do not add up");
    // The weights are taken before `spins` grows. 100 spins that returned 0.9 and 300 that
    // returned 1.0 give 0.25 * 0.9 + 0.75 * 1.0 = 0.975.
    const double total = static_cast<double>(spins + more.spins);
    const double own = static_cast<double>(spins) / total;
    const double theirs = static_cast<double>(more.spins) / total;
    returned = returned * own + more.returned * theirs;
    meanSquare = meanSquare * own + more.meanSquare * theirs;
    hitRate = hitRate * own + more.hitRate * theirs;
    for (const auto& [name, times] : more.timesPlayed)
        timesPlayed[name] += times;
    for (auto& [part, share] : returnedBy)
        share *= own;
    for (const auto& [part, share] : more.returnedBy)
        returnedBy[part] += share * theirs;
    spins += more.spins;
}

double Simulation::error() const
{
    if (spins < 2)
        return 0;
    const double n = static_cast<double>(spins);
    // The mean square less the squared mean, which rounding could take below 0. The factor n / (n
    // - 1) makes up for a mean drawn from the same spins.
    const double variance = std::max(meanSquare - returned * returned, 0.0) * n / (n - 1);
    return std::sqrt(variance / n);
}

double Simulation::spinsBetween(const std::string& name) const
{
    // 1000 spins with 8 plays give 125. A name that is not in the map throws, and a count of 0
    // gives infinity.
    return static_cast<double>(spins) / static_cast<double>(timesPlayed.at(name));
}

std::string Simulation::toString() const
{
    std::string text = formatText("{0:N0} spins at {1} times the smallest bet returned {2:P2} ± {3:P2} (two standard "
                                  "errors); {4:P1} of them won\n",
        spins, betMultiplier, returned, 2 * error(), hitRate);
    for (const auto& [part, share] : returnedBy)
        text += formatText("{0}: {1:P2}\n", part, share);
    for (const auto& [name, times] : timesPlayed)
        text += times > 0 ? formatText("{0}: every {1:F1} spins\n", name, spinsBetween(name)) : name + ": never\n";
    return text;
}

} // namespace standin
