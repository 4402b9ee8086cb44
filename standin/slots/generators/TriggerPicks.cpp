#include "standin/slots/Machine.h"

#include <algorithm>
#include <cmath>

namespace standin {

namespace {

/// A trigger symbol that lands in a free spin opens a pick of three awards: more spins, a multiplier on the rest of
/// the run (with spins of its own), or credits. A new multiplier replaces the one before rather than growing it, so
/// each is drawn above the one in play: a key never takes the badge down, and once the multiplier is at its most, no
/// key offers one.
///
/// The client shows each later win at its bet times the multiplier, and leaves a win's own multiplier as it is sent,
/// so the rise is paid beside the wins rather than put into them.
class TriggerPicks : public SpinFeature {
public:
    using SpinFeature::SpinFeature;

    void expect(Expectation& expectation, double turns) const override { expectByPlay(expectation, turns); }
    bool isPricedOverThoseBefore() const override { return true; }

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
        DataNode& run = spin.memory[name];
        const int64_t inPlay = run["multiplier"].asLong(1);
        const DataNode picked = award(dice, dice.below(3), inPlay);
        if (!spin.isPriced) {
            DataNode reveals = DataNode::array();
            for (int other = 1; other < std::max(2, recipe["picks"].asInt(3)); ++other)
                reveals.push(award(dice, dice.below(3), inPlay));
            spin.addMutation(DataNode::object({
                {"type", "free_spins_award_mutator"},
                {"symbol", symbol()},
                {"picks", DataNode::object({{"pick", picked}, {"reveals", reveals}})},
            }));
        }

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
                                   "or coins."
                                 : std::string();
    }

protected:
    int spinsForPrice() const override { return pricingSpins * moreSpins; }

private:
    /// A multiplier that stays for the rest of the run, and that a later key raises, makes what a run pays turn on
    /// when its keys come and what they hold far more than on its wins: over the usual spins its price strayed by two
    /// or three points of the machine's return from one set of dice to the next.
    static constexpr int moreSpins = 10;

    std::string symbol() const { return recipe["symbol"].asString("TW"); }

    /// One of the three kinds, as the client tells them apart: a multiplier first, then spins, else credits. A
    /// multiplier is one above `inPlay`, the run's multiplier now; where none is left above it, the award is spins.
    DataNode award(Dice& dice, int kind, int64_t inPlay) const
    {
        DataNode pick = DataNode::object({{"credits", 0}, {"multiply_rest", 0}, {"free_spins_count", 0}});
        // The multiplier that an award of `multiply_rest` brings is one more than it.
        const int mostRest = recipe["most_multiply_rest"].asInt(2);
        const int leastRest = static_cast<int>(std::max<int64_t>(1, inPlay));
        if (kind == 0 && leastRest > mostRest)
            kind = 1;
        if (kind == 0) {
            pick["multiply_rest"] = dice.between(leastRest, mostRest);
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
