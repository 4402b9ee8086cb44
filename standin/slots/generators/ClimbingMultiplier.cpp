#include "standin/slots/Machine.h"

#include <algorithm>

namespace standin {

namespace {

/// Free spins whose wins are multiplied by a ladder ("ladder", 1, 2, 3 by default) that climbs a step after every
/// spin that pays and falls back to the first after one that does not. A spin that pays costs no free spin, so the
/// run lasts until the recipe's spins have each come up empty. The client counts the spins and shows the step by the
/// same rule, from whether each spin has wins.
class ClimbingMultiplier : public SpinFeature {
public:
    using SpinFeature::SpinFeature;

    void expect(Expectation& expectation, double turns) const override { expectByPlay(expectation, turns); }

    void mutate(Spin& spin) const override { spin.winMultiplier *= factorAt(step(spin)); }

    void afterWins(Spin& spin) const override
    {
        DataNode& climb = spin.memory[name];
        if (spin.wins.empty()) {
            climb["step"] = 0;
            return;
        }
        spin.addedSpins += 1;
        climb["step"] = std::min(step(spin) + 1, ladder().count() - 1);
        spin.round.markPlayed(*this);
    }

    /// The multiplier of the step: the last one beyond the ladder's end, 1 for an empty ladder.
    int64_t factorAt(int step) const
    {
        const List<int64_t> steps = ladder();
        return steps.empty() ? 1 : steps[std::clamp(step, 0, steps.count() - 1)];
    }

private:
    std::string note() const override
    {
        return "A spin that wins costs no spin, and each win in a row multiplies the next spin's wins more.";
    }

    List<int64_t> ladder() const
    {
        if (!recipe.has("ladder"))
            return {1, 2, 3};
        List<int64_t> steps;
        for (const DataNode& step : recipe["ladder"].items())
            steps.push_back(std::max<int64_t>(step.asLong(), 1));
        return steps;
    }

    int step(const Spin& spin) const { return spin.memory.get(name).get("step").asInt(0); }
};

} // namespace

REGISTER_GENERATOR(ClimbingMultiplier, "climbing_multiplier");

} // namespace standin
