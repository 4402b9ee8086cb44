#include "platform/base/Format.h"
#include "standin/slots/Machine.h"

#include <algorithm>

namespace standin {

namespace {

/// A bar over the base game on which some spins pull a marker between two ends. The spin that brings it to an end wins
/// the bonus, which the client plays in place and pays itself, and the marker goes back to where it starts. The
/// account keeps the marker between visits, and the game's start tells the client where it stands. With
/// "end_multipliers", each end's crown multiplies the bonus won there: the outcome says by how much, and the client
/// multiplies every pick by it.
class TugOfWar : public SpinFeature {
public:
    static constexpr const char* TYPE = "tug_of_war";

    explicit TugOfWar(const GeneratorSetup& setup)
        : SpinFeature(setup)
        , bonus(machine.add<Bonus>({machine, recipe["bonus"], this}))
        , segments(recipe["segments"].asInt(7))
        , start(recipe["starting_segment"].asInt(segments / 2))
        , longestPull(std::max(1, recipe["longest_pull"].asInt(2)))
        , endMultipliers{recipe["end_multipliers"][0].asInt(0), recipe["end_multipliers"][1].asInt(0)}
    {
        if (segments < 2)
            throw Fault(name + " needs two \"segments\" or more");
        if (start <= 0 || start >= segments - 1)
            throw Fault(name + " must start between its ends");
        if (recipe.has("end_multipliers") && (endMultipliers[0] < 1 || endMultipliers[1] < 1))
            throw Fault(name + " needs a multiplier of 1 or more for each of its two ends");
    }

    void expect(Expectation& expectation, double turns) const override { expectByPlay(expectation, turns); }

    void describeStart(const DataNode& memory, DataNode& event) const override
    {
        DataNode& exports = event["modifier_exports"];
        if (!exports.isArray())
            exports = DataNode::array();
        exports.push(DataNode::object({{name,
            DataNode::object(
                {{"current_segment", segmentIn(memory)}, {"starting_segment", start}, {"num_segments", segments}})}}));
    }

    void afterWins(Spin& spin) const override
    {
        const bool isForced = spin.round.isForced(*this) || spin.round.isForced(bonus);
        if (!isForced && !comesUp(spin, 12))
            return;
        spin.round.markPlayed(*this);
        const int previous = segmentIn(spin.memory);
        int pull = spin.round.dice.between(1, longestPull) * (spin.round.dice.oneIn(2) ? 1 : -1);
        if (isForced)
            pull = segments - 1 - previous;
        const int current = std::clamp(previous + pull, 0, segments - 1);
        DataNode reevaluation = DataNode::object(
            {{"type", TYPE}, {"name", name}, {"previous_segment", previous}, {"current_segment", current}});
        if (current == 0 || current == segments - 1) {
            // The client pays the bonus into the credits itself, so the server books it with the spin.
            BonusResult won = bonus.play(spin.round);
            if (const int multiplier = endMultipliers[current == 0 ? 0 : 1]; multiplier > 0) {
                won.outcome["award_multiplier"] = multiplier;
                won.credits *= multiplier;
            }
            spin.extraCredits += won.credits;
            reevaluation["outcomes"] = DataNode::array({std::move(won.outcome)});
            spin.memory[name] = start;
        } else {
            spin.memory[name] = current;
        }
        spin.extras["reevaluations"].push(std::move(reevaluation));
    }

    std::string note() const override
    {
        std::string said = formatText("Some spins pull a marker along a bar of {0} steps, kept from visit to visit. "
                                      "When it reaches either end, the bonus starts.",
            segments);
        if (endMultipliers[0] > 0)
            said += formatText(
                " It pays {0} times over at one end and {1} times at the other.", endMultipliers[0], endMultipliers[1]);
        return said;
    }

private:
    int segmentIn(const DataNode& memory) const
    {
        const DataNode& held = memory.get(name);
        return held.isNumber() ? std::clamp(held.asInt(), 0, segments - 1) : start;
    }

    const Bonus& bonus;
    const int segments;
    const int start;
    const int longestPull;
    /// Of end A and end B; 0 for none.
    const int endMultipliers[2];
};

} // namespace

REGISTER_GENERATOR(TugOfWar, TugOfWar::TYPE);

} // namespace standin
