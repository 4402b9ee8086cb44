#include "standin/slots/Machine.h"

#include <algorithm>
#include <utility>

namespace standin {

namespace {

/// A pick before every free spin: the picked object adds wilds to the strips where this spin stops, and they stay
/// there, and pay wherever they show, for the rest of the run. One pick is the last spin's, and the run ends with it,
/// up to two spins before its count would. Spins that the run gains before that pick put it off as many spins, so
/// that each spin shown added is played; spins that the last spin itself adds are played after it, the last of them
/// the last pick again.
///
/// The wilds go out as strip positions, one list a reel, so that the client lays them on its own strips.
class WildPicks : public SpinFeature {
public:
    using SpinFeature::SpinFeature;

    void expect(Expectation& expectation, double turns) const override { expectByPlay(expectation, turns); }
    bool growsOverTheRun() const override { return true; }

    void mutate(Spin& spin) const override
    {
        if (spin.reelSet->shape.isIndependent)
            throw Fault(name + " needs reels that spin whole");
        const Symbol* wild = machine.symbols.named(recipe["symbol"].asString("WD"));
        DataNode& run = spin.memory[name];
        Dice& dice = spin.round.dice;
        if (spin.index == 0) {
            spin.round.markPlayed(*this);
            const int spins = parent ? parent->recipe["spins"].asInt(10) : 10;
            const int last = dice.between(std::max(0, spins - 3), std::max(0, spins - 1));
            run = DataNode::object({{"cut", spins - 1 - last}});
        }

        // The end is kept as the spins that it cuts off the run, which moves on with every spin added before it.
        const int cut = run["has_ended"].asBool() ? 0 : run["cut"].asInt();
        const bool isLastSpin = spin.index >= spin.runSpins - 1 - cut;
        if (isLastSpin)
            run["has_ended"] = true;
        const int wilds = wildsOfOnePick(dice);
        DataNode added = placeWilds(spin, wilds, run["positions"]);
        // A spin played for a price tells no client of its pick, which took most of the pricing's time.
        if (!spin.isPriced)
            spin.addMutation(DataNode::object({
                {"type", "free_spin_wild_picks"},
                {"picks",
                    DataNode::object({
                        {"pick",
                            DataNode::object(
                                {{"wilds", wilds}, {"last_spin", isLastSpin}, {"wild_positions", std::move(added)}})},
                        {"reveals", reveals(dice, isLastSpin)},
                        {"to_symbol", wild->name},
                    })},
            }));
        if (isLastSpin)
            spin.endsRun = true;

        // Every wild of the run pays where the stops show its strip position.
        for (int reel = 0; reel < spin.grid.reelCount(); ++reel) {
            const int length = spin.reelSet->strips[reel].count();
            for (int row = 0; row < spin.grid.rowCount(reel); ++row) {
                const int position = (spin.stops[reel] - row % length + length) % length;
                if (holds(std::as_const(run)["positions"][reel], position))
                    spin.grid.set({reel, row}, wild);
            }
        }
    }

    std::string note() const override
    {
        return "Before each spin, pick an object for the wilds that it adds to the reels for the rest of the run, "
               "until one ends it.";
    }

private:
    int wildsOfOnePick(Dice& dice) const { return dice.between(recipe["fewest"].asInt(1), recipe["most"].asInt(3)); }

    static bool holds(const DataNode& positions, int position)
    {
        for (const DataNode& held : positions.items()) {
            if (held.asInt() == position)
                return true;
        }
        return false;
    }

    /// Strip positions in view on this spin that are not wild yet, so that the player sees the wilds land. The run's
    /// list gains them; the reply names only this pick's.
    DataNode placeWilds(Spin& spin, int wilds, DataNode& runPositions) const
    {
        while (runPositions.size() < spin.grid.reelCount())
            runPositions.push(DataNode::array());
        List<Cell> open;
        for (int reel = 0; reel < spin.grid.reelCount(); ++reel) {
            const int length = spin.reelSet->strips[reel].count();
            for (int row = 0; row < spin.grid.rowCount(reel); ++row) {
                if (!holds(std::as_const(runPositions)[reel], (spin.stops[reel] - row % length + length) % length))
                    open.push_back({reel, row});
            }
        }
        spin.round.dice.shuffle(open);
        open.resize(std::min(open.count(), wilds));

        DataNode added = DataNode::array();
        for (int reel = 0; reel < spin.grid.reelCount(); ++reel)
            added.push(DataNode::array());
        for (const Cell cell : open) {
            const int length = spin.reelSet->strips[cell.reel].count();
            const int position = (spin.stops[cell.reel] - cell.row % length + length) % length;
            added[cell.reel].push(position);
            runPositions[cell.reel].push(position);
        }
        return added;
    }

    /// What the other objects held. When the picked one goes on, one of them may have been the end.
    DataNode reveals(Dice& dice, bool isLastSpin) const
    {
        DataNode list = DataNode::array();
        const int others = std::max(1, recipe["picks"].asInt(3) - 1);
        const int endingOne = isLastSpin ? -1 : dice.between(-1, others - 1);
        for (int index = 0; index < others; ++index)
            list.push(DataNode::object({{"wilds", wildsOfOnePick(dice)}, {"last_spin", index == endingOne}}));
        return list;
    }
};

} // namespace

REGISTER_GENERATOR(WildPicks, "free_spin_wild_picks");

} // namespace standin
