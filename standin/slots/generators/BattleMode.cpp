#include "standin/slots/Machine.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace standin {

namespace {

constexpr int usualHits = 3;
constexpr double usualHitEvery = 1.5;
constexpr int usualLongestBattle = 20;
constexpr int usualFewestFlips = 2;
constexpr int usualMostFlips = 6;

/// Endless free spins played as a battle between two sides, each with its own wild. Some spins bring a hit: the
/// hitting side's wild lands on the initiating reel, a few other cells flip into it (a trigger grid of the recipe's
/// "mutation", rows from the bottom) and the spin carries "free_spin_battle_mode" with "hit" "good" or "bad". The
/// battle ends on the "hits"th hit of either side. When the good side wins, its last hit carries the "loot": one entry
/// for each of the recipe's `loot` values in bets, dealt in a random order, one of them "selected", which is paid with
/// that spin. After "longest" spins every spin is a hit, so that a battle ends.
class BattleMode : public SpinFeature {
public:
    explicit BattleMode(const GeneratorSetup& setup)
        : SpinFeature(setup)
        , good(recipe["good"].asString("GW"))
        , bad(recipe["bad"].asString("BW"))
        , reel(recipe["reel"].asInt(3) - 1)
        , hits(recipe["hits"].asInt(usualHits))
        , flipType(recipe["mutation"].asString("trigger_replace_multi"))
    {
        if (!recipe["loot"].isArray() || recipe["loot"].size() == 0)
            throw Fault(name + " needs the loot of its chests");
        setup.mode->stripPlan.scatter(good, reel, 1);
        setup.mode->stripPlan.scatter(bad, reel, 1);
    }

    void expect(Expectation& expectation, double turns) const override { expectByPlay(expectation, turns); }

    void beforeStops(Spin& spin) const override
    {
        DataNode& battle = spin.memory[name];
        const bool isLong = spin.index >= recipe["longest"].asInt(usualLongestBattle);
        std::string side;
        if (isLong || spin.round.dice.oneIn(recipe["hit_every"].asDouble(usualHitEvery)))
            side = spin.round.dice.fraction() < recipe["good_chance"].asDouble(0.5) ? good : bad;
        battle["side"] = side;
    }

    void adjustStops(Spin& spin) const override
    {
        // An initiator shows only on a spin that hits, and it is the hitting side's.
        spin.reelSet->stopOff(spin.stops, reel, good, spin.round.dice);
        spin.reelSet->stopOff(spin.stops, reel, bad, spin.round.dice);
        const std::string side = sideOf(spin);
        if (!side.empty())
            spin.reelSet->stopOn(spin.stops, reel, side, spin.round.dice);
    }

    bool acceptsStops(const Spin& spin) const override
    {
        const std::string side = sideOf(spin);
        const std::string other = side == good ? bad : good;
        return side.empty() ? !spin.landed.shows(reel, good) && !spin.landed.shows(reel, bad)
                            : spin.landed.shows(reel, side) && !spin.landed.shows(reel, other);
    }

    void mutate(Spin& spin) const override
    {
        spin.round.markPlayed(*this);
        const std::string side = sideOf(spin);
        if (side.empty()) {
            // The battle runs on until a side has won.
            spin.addedSpins += 1;
            return;
        }
        const Symbol* wild = machine.symbols.named(side);
        const bool isGood = side == good;

        DataNode& battle = spin.memory[name];
        const int landed = battle[isGood ? "good" : "bad"].asInt() + 1;
        battle[isGood ? "good" : "bad"] = landed;

        DataNode hit = DataNode::object({{"type", "free_spin_battle_mode"}, {"hit", isGood ? "good" : "bad"}});
        DataNode flips = DataNode::object({{"type", flipType}});
        for (const Cell cell : chooseCells(spin)) {
            flips["reel_" + std::to_string(cell.reel) + "_position_" + std::to_string(cell.row)] = side;
            spin.grid.set(cell, wild);
        }
        if (landed >= hits) {
            spin.endsRun = true;
            if (isGood)
                hit["loot"] = dealLoot(spin);
        } else {
            spin.addedSpins += 1;
        }
        spin.addMutation(std::move(hit));
        spin.addMutation(std::move(flips));
    }

    std::string symbolRole(const std::string& symbol) const override
    {
        if (symbol == good)
            return "Lands a hit from the middle reel, and is wild.";
        if (symbol == bad)
            return "Lands the enemy's hit from the middle reel, and is wild.";
        return {};
    }

    std::string note() const override
    {
        return "The spins go on until one side has landed its third hit; a won battle opens a chest of loot.";
    }

protected:
    /// Each spin of its bonus is a whole battle.
    int spinsForPrice() const override { return battlePricingSpins; }

private:
    /// The side that hits this spin, or nothing: drawn before its stops, since they may be drawn again.
    std::string sideOf(const Spin& spin) const { return spin.memory.get(name).get("side").asString(); }

    List<Cell> chooseCells(Spin& spin) const
    {
        List<Cell> cells;
        for (int r = 0; r < spin.grid.reelCount(); ++r) {
            for (int row = 0; row < spin.grid.rowCount(r); ++row) {
                // Plain paying symbols only: the initiator and the wilds stay as they landed.
                if (std::popcount(spin.grid.at({r, row}).payMask) == 1)
                    cells.push_back({r, row});
            }
        }
        Dice& dice = spin.round.dice;
        dice.shuffle(cells);
        const int count = dice.between(recipe["fewest"].asInt(usualFewestFlips), recipe["most"].asInt(usualMostFlips));
        cells.resize(std::min(cells.count(), count));
        return cells;
    }

    DataNode dealLoot(Spin& spin) const
    {
        Dice& dice = spin.round.dice;
        List<int64_t> values;
        for (const DataNode& bets : recipe["loot"].items())
            values.push_back(std::max<int64_t>(std::llround(bets.asDouble() * machine.baseWager()), 1));
        dice.shuffle(values);
        const int selected = dice.below(values.count());
        DataNode loot = DataNode::array();
        for (int i = 0; i < values.count(); ++i)
            loot.push(DataNode::object({{"selected", i == selected}, {"value", values[i]}}));
        spin.extraCredits += values[selected];
        return loot;
    }

    const std::string good;
    const std::string bad;
    const int reel;
    const int hits;
    const std::string flipType;
};

} // namespace

REGISTER_GENERATOR(BattleMode, "free_spin_battle_mode");

} // namespace standin
