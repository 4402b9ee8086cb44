#include "platform/base/Format.h"
#include "standin/slots/Machine.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace standin {

namespace {

/// A bonus that is nothing but its prize. A portal that offers it beside other bonuses shows the prize that the spin
/// did not win as one that it might have paid, so its prizes are listed for the client as the machine's credit prize,
/// a wheel's pay table named "<key>_credit_bonus", as a wheel played as credits lists its slices. The prizes listed
/// and the prize paid are the same figures, in credits of the smallest bet.
class Credits : public Bonus {
public:
    explicit Credits(const GeneratorSetup& setup)
        : Bonus(setup)
    {
        for (const DataNode& bets : recipe["prizes"].items())
            prizes.push_back(creditsOf(bets.asDouble()));
        // Without prizes of its own it pays its average win, and lists that one prize.
        if (prizes.empty())
            prizes.push_back(creditsOf(averageWin()));
        if (std::ranges::any_of(prizes, [](int64_t credits) { return credits <= 0; }))
            throw Fault(name + " has a prize worth nothing");
        publish("", {});
        publishPrizes();
    }

    void expect(Expectation& expectation, double turns) const override
    {
        for (const int64_t credits : prizes)
            expectation.otherReturn += turns * inBets(credits) / prizes.count();
    }

private:
    std::string usualTitle() const override { return "Instant Prize"; }
    /// Names each prize that it may pay, from the least: "Win 5, 10, 15 or 25 times the bet at once."
    std::string usualDescription() const override
    {
        List<int64_t> each = prizes;
        std::ranges::sort(each);
        each.erase(std::unique(each.begin(), each.end()), each.end());
        List<std::string> figures;
        for (const int64_t credits : each)
            figures.push_back(formatText("{0}", inBets(credits)));
        return "Win " + listed(std::move(figures), "or") + " times the bet at once.";
    }

    void fill(Round& round, BonusResult& result) const override
    {
        result.credits = round.dice.pick(prizes);
        result.outcome["credits"] = result.credits;
    }

    int64_t creditsOf(double bets) const { return std::llround(bets * static_cast<double>(machine.baseWager())); }
    double inBets(int64_t credits) const
    {
        return static_cast<double>(credits) / static_cast<double>(machine.baseWager());
    }

    /// The client keeps one list of credit prizes for a machine, so a second credit bonus must list the same.
    void publishPrizes()
    {
        const std::string key = machine.key() + "_credit_bonus";
        DataNode table = DataNode::object({{"key_name", key}, {"rounds", DataNode::array({wheelRound(prizes)})}});
        for (const DataNode& kind : std::as_const(machine.gameData)["bonus_game_pay_tables"].items()) {
            for (const DataNode& listed : kind["pay_tables"].items()) {
                if (listed["key_name"].asString() != key)
                    continue;
                if (kind["key_name"].asString() == "wheel" && listed["rounds"] == table["rounds"])
                    return;
                throw Fault(name + " has other prizes than the credit prize " + key + " that the machine lists");
            }
        }
        publishPayTable("wheel", std::move(table));
    }

    /// In credits of the smallest bet.
    List<int64_t> prizes;
};

} // namespace

REGISTER_GENERATOR(Credits, "credits");

} // namespace standin
