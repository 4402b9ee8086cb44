#include "standin/slots/Machine.h"

namespace standin {

namespace {

constexpr double usualEvery = 12;

/// A tall wild (`symbol` = WD, as tall as the reels, in the strips' `tall`) stops with its top part above the window
/// on one of the `reels`, and the client nudges the reel down until the whole wild shows. The reel is paid where the
/// nudge puts it, and the client is told which reels to nudge as "nudging_wild".
class NudgingWild : public SpinFeature {
public:
    using SpinFeature::SpinFeature;

    void expect(Expectation& expectation, double turns) const override { expectByPlay(expectation, turns); }

    void adjustStops(Spin& spin) const override
    {
        if (!comesUp(spin, usualEvery))
            return;
        List<int> reels = recipeReels(spin.reelSet->shape.reelCount(), {1, 2, 3});
        spin.round.dice.shuffle(reels);
        for (const int reel : reels) {
            const List<int> places = partlyShownStops(spin, reel);
            if (places.empty())
                continue;
            spin.stops[reel] = spin.round.dice.pick(places);
            return;
        }
    }

    void mutate(Spin& spin) const override
    {
        DataNode nudged = DataNode::array();
        for (const int reel : recipeReels(spin.grid.reelCount(), {1, 2, 3})) {
            const int rowsAbove = rowsAboveWindow(spin, reel, spin.stops[reel]);
            if (rowsAbove <= 0)
                continue;
            // The reel moves down so that the wild's top part sits in the top row.
            const int nudgedStop = spin.stops[reel] - rowsAbove;
            for (int row = 0; row < spin.grid.rowCount(reel); ++row)
                spin.grid.set({reel, row}, spin.reelSet->above(reel, nudgedStop, row));
            nudged.push(reel);
        }
        if (nudged.items().empty())
            return;
        spin.round.markPlayed(*this);
        spin.addMutation(DataNode::object({{"type", "nudging_wild"}, {"reels", nudged}, {"symbol", wildName()}}));
    }

    std::string symbolRole(const std::string& symbol) const override
    {
        return symbol == wildName() ? "Slides into full view when it stops partly above the reels." : "";
    }

private:
    std::string wildName() const { return recipe["symbol"].asString("WD"); }

    /// How many rows above the window the wild's top part lies, when the top row shows a lower part of it; else 0.
    int rowsAboveWindow(const Spin& spin, int reel, int stop) const
    {
        const int rows = spin.reelSet->shape.rows[reel];
        const Symbol* top = spin.reelSet->above(reel, stop, rows - 1);
        if (top->baseName != wildName() || top->name.size() < 2)
            return 0;
        const int part = top->name.back() - 'A';
        return part > 0 && part < rows ? part : 0;
    }

    List<int> partlyShownStops(const Spin& spin, int reel) const
    {
        List<int> places;
        const int length = spin.reelSet->strips[reel].count();
        for (int stop = 0; stop < length; ++stop) {
            if (rowsAboveWindow(spin, reel, stop) > 0)
                places.push_back(stop);
        }
        return places;
    }
};

} // namespace

REGISTER_GENERATOR(NudgingWild, "nudging_wild");

} // namespace standin
