#include "standin/slots/Machine.h"

#include <cmath>

namespace standin {

namespace {

constexpr int usualPerReel = 2;
constexpr int usualThreshold = 4;

/// Progressive symbols that, landed more often than the threshold, win one of the machine's progressive pools: one
/// more than the threshold wins the first pool, two more the second, and so on; more than there are pools wins none.
/// The pools are those of the machine's game data, each worth its reset value at the bet, which the client counts up in
/// the same way. They are shared pools that nothing feeds, so a win leaves them as they were.
class ProgressivePools : public SpinFeature {
public:
    explicit ProgressivePools(const GeneratorSetup& setup)
        : SpinFeature(setup)
        , mode(*setup.mode)
        , symbol(recipe["symbol"].asString("JP"))
        , threshold(recipe["threshold"].asInt(usualThreshold))
    {
        for (int reel = 0; reel < mode.lineSet.shape.reelCount(); ++reel)
            setup.mode->stripPlan.scatter(symbol, reel, recipe["per_reel"].asInt(usualPerReel));
        for (const DataNode& pool : recipe["pools"].items()) {
            const int64_t credits = std::llround(pool["bets"].asDouble() * static_cast<double>(machine.baseWager()));
            pools.push_back(credits);
            machine.gameData["progressive_pools"].push(DataNode::object({
                {"key_name", pool["key_name"].asString()},
                {"reset_value", credits},
                {"is_personal", false},
                {"contribute_percent", 0},
            }));
        }
        if (pools.empty())
            throw Fault(name + " has no \"pools\"");
    }

    /// The pools pay credits of their own, as often as the strips bring the symbol.
    void expect(Expectation& expectation, double turns) const override { expectByPlay(expectation, turns); }

    void adjustStops(Spin& spin) const override
    {
        // Forced, every reel shows the symbol: one hit more than the threshold at least.
        if (!spin.round.isForced(*this))
            return;
        for (int reel = 0; reel < spin.reelSet->shape.reelCount(); ++reel)
            spin.reelSet->stopOn(spin.stops, reel, symbol, spin.round.dice);
    }

    void afterWins(Spin& spin) const override
    {
        const int64_t won = poolWonBy(hitsOn(spin.grid));
        if (won > 0) {
            spin.extraCredits += won;
            spin.round.markPlayed(*this);
        }
    }

    std::string symbolRole(const std::string& name) const override
    {
        return name == symbol ? "More than " + std::to_string(threshold) + " in view win a progressive jackpot." : "";
    }

    /// The pool that so many hits win, in credits at the base bet, or nothing.
    int64_t poolWonBy(int hits) const
    {
        const int index = hits - threshold - 1;
        return index >= 0 && index < pools.count() ? pools[index] : 0;
    }

private:
    int hitsOn(const Grid& grid) const
    {
        int hits = 0;
        for (const List<const Symbol*>& reel : grid.reels) {
            for (const Symbol* cell : reel)
                hits += cell->baseName == symbol ? 1 : 0;
        }
        return hits;
    }

    const ReelMode& mode;
    const std::string symbol;
    const int threshold;
    List<int64_t> pools;
};

} // namespace

REGISTER_GENERATOR(ProgressivePools, "progressive_pools");

} // namespace standin
