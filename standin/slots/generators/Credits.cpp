#include "platform/base/Format.h"
#include "standin/slots/Machine.h"

#include <algorithm>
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
    std::string usualTitle() const override { return "Instant Prize"; }
    std::string usualDescription() const override
    {
        const auto [least, most] = std::ranges::minmax(prizes);
        if (least == most)
            return formatText("Win {0} times the bet at once.", least);
        return formatText("Win {0} to {1} times the bet at once.", least, most);
    }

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
