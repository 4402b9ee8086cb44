#include "standin/slots/Machine.h"

#include <cmath>

namespace standin {

namespace {

/// A bonus that is nothing but its prize.
class Credits : public Bonus {
public:
    explicit Credits(const GeneratorSetup& setup)
        : Bonus(setup)
    {
        for (const DataNode& bets : recipe["prizes"].items())
            prizes.push_back(bets.asDouble());
        if (prizes.empty())
            prizes.push_back(averageWin());
        publish("", {});
    }

    void expect(Expectation& expectation, double turns) const override
    {
        for (const double bets : prizes)
            expectation.otherReturn += turns * bets / prizes.count();
    }

private:
    void fill(Round& round, BonusResult& result) const override
    {
        result.credits = std::llround(round.dice.pick(prizes) * static_cast<double>(machine.baseWager()));
        result.outcome["credits"] = result.credits;
    }

    List<double> prizes;
};

} // namespace

REGISTER_GENERATOR(Credits, "credits");

} // namespace standin
