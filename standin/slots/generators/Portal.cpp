#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "standin/core/Dice.h"
#include "standin/slots/Machine.h"
#include "standin/slots/Round.h"

#include <algorithm>

namespace standin {

namespace {

/// A choose-your-bonus screen. The spin has already decided which of its bonuses is won: free spins, a challenge or
/// a credit prize (a wheel named with "_credit_bonus"). The outcome is a wheel of its own, named with "_portal",
/// whose one stop leads to the won bonus; clients that read the portal as a wheel pass over it to that bonus.
class Portal : public Bonus {
public:
    explicit Portal(const GeneratorSetup& setup)
        : Bonus(withDefaults(setup))
    {
        for (const DataNode& bonus : recipe["bonuses"].items()) {
            const Bonus& made = machine.add<Bonus>({machine, bonus, this});
            leads.push_back(&made);
            weights.push_back(1 / std::max(made.averageWin(), 1.0));
        }
        if (leads.count() < 2)
            throw Fault(name + " needs two \"bonuses\" or more to choose between");
        if (!containsText(name, "_portal"))
            throw Fault(name + " needs \"_portal\" in its name, which tells it from the bonuses that it leads to");
        publish("wheel", payTable());
    }

    void expect(Expectation& expectation, double turns) const override
    {
        double totalWeight = 0;
        for (const double weight : weights)
            totalWeight += weight;
        for (int i = 0; i < leads.count(); ++i)
            leads[i]->expect(expectation, turns * weights[i] / totalWeight);
    }

private:
    std::string usualTitle() const override { return "Choose a Bonus"; }
    std::string usualDescription() const override
    {
        List<std::string> titles;
        for (const Bonus* bonus : leads)
            titles.push_back(bonus->title());
        return formatText("Pick one to reveal the bonus that the spin has won: {0}.", join(titles, ", "));
    }

    static GeneratorSetup withDefaults(GeneratorSetup setup)
    {
        DataNode recipe = DataNode::object({{"rule", DataNode::object({{"kind", "portal"}})}});
        recipe.merge(setup.recipe);
        setup.recipe = recipe;
        return setup;
    }

    static int idOf(int lead) { return lead + 1; }

    DataNode payTable() const
    {
        DataNode round;
        for (int i = 0; i < leads.count(); ++i)
            round["wins"].push(DataNode::object({{"id", idOf(i)}, {"credits", 0}, {"bonus_game", leads[i]->name}}));
        return DataNode::object({{"rounds", DataNode::array({round})}});
    }

    void fill(Round& round, BonusResult& result) const override
    {
        int won = -1;
        for (int i = 0; i < leads.count() && won < 0; ++i) {
            if (round.isForced(*leads[i]))
                won = i;
        }
        if (won < 0)
            won = round.dice.weighted(weights);
        BonusResult nested = leads[won]->play(round);
        result.credits = nested.credits;
        result.outcome["round_1_stop_id"] = idOf(won);
        DataNode& win =
            result.outcome["outcomes"].push(DataNode::object({{"outcome_type", "wheel"}, {"win_id", idOf(won)}}));
        win["outcomes"].push(std::move(nested.outcome));
    }

    List<const Bonus*> leads;
    List<double> weights;
};

} // namespace

REGISTER_GENERATOR(Portal, "portal");

} // namespace standin
