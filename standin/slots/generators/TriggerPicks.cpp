#include "standin/slots/Machine.h"

#include <algorithm>
#include <cmath>

namespace standin {

namespace {

/// A trigger symbol that lands in a free spin opens a pick of three awards: more spins, a multiplier on the rest of
/// the run (with spins of its own), or credits. A new multiplier replaces the one before rather than growing it.
///
/// The client shows each later win at its bet times the multiplier, and leaves a win's own multiplier as it is sent,
/// so the rise is paid beside the wins rather than put into them.
class TriggerPicks : public SpinFeature {
public:
    using SpinFeature::SpinFeature;

    void expect(Expectation& expectation, double turns) const override { expectByPlay(expectation, turns); }

    void adjustStops(Spin& spin) const override
    {
        if (!comesUp(spin, 30))
            return;
        const List<int> reels = recipeReels(spin.reelSet->shape.reelCount(), {1, 2, 3});
        spin.reelSet->stopOn(spin.stops, reels[spin.round.dice.below(reels.count())], symbol(), spin.round.dice);
    }

    void mutate(Spin& spin) const override
    {
        if (spin.landed.cellsShowing(symbol()).empty())
            return;
        Dice& dice = spin.round.dice;
        const DataNode picked = award(dice, dice.below(3));
        DataNode reveals = DataNode::array();
        for (int other = 1; other < std::max(2, recipe["picks"].asInt(3)); ++other)
            reveals.push(award(dice, dice.below(3)));
        spin.addMutation(DataNode::object({
            {"type", "free_spins_award_mutator"},
            {"symbol", symbol()},
            {"picks", DataNode::object({{"pick", picked}, {"reveals", reveals}})},
        }));

        DataNode& run = spin.memory[name];
        spin.addedSpins += picked["free_spins_count"].asInt();
        if (const int rest = picked["multiply_rest"].asInt(); rest > 0)
            run["multiplier"] = rest + 1;
        run["credits"] = picked["credits"];
    }

    void afterWins(Spin& spin) const override
    {
        DataNode& run = spin.memory[name];
        const int64_t multiplier = run["multiplier"].asLong(1);
        spin.payBeside(spin.wins, multiplier - 1);
        spin.extraCredits += run["credits"].asLong();
        run.remove("credits");
    }

    std::string symbolRole(const std::string& shown) const override
    {
        return shown == symbol() ? "In the free spins it opens a pick of more spins, a multiplier on the rest of them, "
                                   "or credits."
                                 : std::string();
    }

private:
    std::string symbol() const { return recipe["symbol"].asString("TW"); }

    /// One of the three kinds, as the client tells them apart: a multiplier first, then spins, else credits.
    DataNode award(Dice& dice, int kind) const
    {
        DataNode pick = DataNode::object({{"credits", 0}, {"multiply_rest", 0}, {"free_spins_count", 0}});
        if (kind == 0) {
            pick["multiply_rest"] = dice.between(1, recipe["most_multiply_rest"].asInt(2));
            pick["free_spins_count"] = dice.between(1, 2);
        } else if (kind == 1) {
            pick["free_spins_count"] = dice.between(2, recipe["most_spins"].asInt(4));
        } else {
            const double bets = recipe["bets"].asDouble(5) * dice.between(1, 4);
            pick["credits"] = std::max<int64_t>(1, std::llround(bets * static_cast<double>(machine.baseWager())));
        }
        return pick;
    }
};

} // namespace

REGISTER_GENERATOR(TriggerPicks, "trigger_pick");

} // namespace standin
