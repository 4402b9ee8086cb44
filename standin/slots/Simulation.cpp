#include "standin/slots/Simulation.h"

#include "platform/base/Format.h"
#include "standin/slots/Machine.h"

namespace standin {

Simulation Simulation::run(const Machine& machine, Dice& dice, int spins)
{
    Simulation result{.spins = spins};
    for (const std::string& name : machine.generatorNames())
        result.timesPlayed[name] = 0;

    DataNode memory;
    double won = 0;
    double hits = 0;
    for (int i = 0; i < spins; ++i) {
        Round round{.dice = dice, .memory = memory};
        int64_t credits = machine.play(round).credits();
        // A player offered a choice of bonuses takes one, each as likely, and is paid what it wins too.
        for (const std::string& name : List<std::string>(round.played)) {
            const Bonus* bonus = machine.bonusNamed(name);
            const List<const Bonus*> choices = bonus ? bonus->offered() : List<const Bonus*>();
            if (choices.empty())
                continue;
            DataNode chosenMemory;
            Round chosen{.dice = dice, .memory = chosenMemory};
            credits += choices[dice.below(choices.count())]->play(chosen).credits;
            for (const std::string& played : chosen.played)
                round.played.push_back(played);
        }
        won += static_cast<double>(credits);
        hits += credits > 0;
        for (const std::string& name : round.played)
            ++result.timesPlayed[name];
    }
    result.returned = won / spins / static_cast<double>(machine.baseWager());
    result.hitRate = hits / spins;
    return result;
}

double Simulation::spinsBetween(const std::string& name) const
{
    return static_cast<double>(spins) / timesPlayed.at(name);
}

std::string Simulation::toString() const
{
    std::string text = formatText("{0:N0} spins returned {1:P1}; {2:P1} of them won\n", spins, returned, hitRate);
    for (const auto& [name, times] : timesPlayed)
        text += times > 0 ? formatText("{0}: every {1:F1} spins\n", name, spinsBetween(name)) : name + ": never\n";
    return text;
}

} // namespace standin
