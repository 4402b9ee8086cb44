#include "standin/slots/Machine.h"

#include <algorithm>

namespace standin {

namespace {

constexpr double usualEvery = 40;

/// When the feature reels all show one symbol, every cell that shows it sticks, and the reels spin again a few times
/// around those cells. Each respin's new cells of that symbol stick too, and each respin pays what it shows.
class StickyRespins : public SpinFeature {
public:
    using SpinFeature::SpinFeature;

    void adjustStops(Spin& spin) const override
    {
        if (!comesUp(spin, usualEvery))
            return;
        List<std::string> candidates = candidatesOf(spin);
        spin.round.dice.shuffle(candidates);
        for (const std::string& name : candidates) {
            List<int> stops = spin.stops;
            if (fillFeatureReels(spin, stops, name)) {
                spin.stops = stops;
                return;
            }
        }
    }

    void afterWins(Spin& spin) const override
    {
        // A bonus that the same spin has won goes first, and leaves the reels as they landed.
        const Symbol* symbol = featureSymbol(spin.grid);
        if (!symbol || !spin.triggered.empty())
            return;
        spin.round.markPlayed(*this);

        List<Cell> sticky = spin.grid.cellsShowing(symbol->baseName);
        spin.extras["new_stickies"] = describe(sticky, *symbol);
        for (int respin = 0; respin < recipe["respins"].asInt(3); ++respin) {
            const List<int> stops = spin.reelSet->randomStops(spin.round.dice);
            Grid grid = spin.reelSet->show(stops);
            List<Cell> added;
            for (const Cell cell : grid.cellsShowing(symbol->baseName)) {
                if (!sticky.contains(cell))
                    added.push_back(cell);
            }
            for (const Cell cell : sticky)
                grid.set(cell, symbol);
            sticky.append(added);
            addRespin(spin, stops, grid, describe(added, *symbol));
        }
    }

private:
    List<int> featureReels(int reelCount) const
    {
        List<int> reels;
        for (const DataNode& reel : recipe["reels"].items())
            reels.push_back(reel.asInt() - 1);
        if (reels.empty())
            reels = {2, 3};
        std::erase_if(reels, [&](int reel) { return reel < 0 || reel >= reelCount; });
        return reels;
    }

    List<std::string> candidatesOf(const Spin& spin) const
    {
        List<std::string> names;
        for (const DataNode& name : recipe["symbols"].items())
            names.push_back(name.asString());
        return names.empty() ? List<std::string>{"M1", "M2", "M3", "M4"} : names;
    }

    /// Moves each feature reel to a place on its strip where the whole window shows the symbol.
    bool fillFeatureReels(const Spin& spin, List<int>& stops, const std::string& name) const
    {
        for (const int reel : featureReels(spin.reelSet->shape.reelCount())) {
            const Strip& strip = spin.reelSet->strips[reel];
            const int rows = spin.reelSet->shape.rows[reel];
            List<int> places;
            for (int stop = 0; stop < strip.count(); ++stop) {
                bool isFull = true;
                for (int row = 0; row < rows && isFull; ++row)
                    isFull = spin.reelSet->above(reel, stop, row)->baseName == name;
                if (isFull)
                    places.push_back(stop);
            }
            if (places.empty())
                return false;
            stops[reel] = spin.round.dice.pick(places);
        }
        return true;
    }

    /// The symbol that fills every feature reel, as the client sees it.
    const Symbol* featureSymbol(const Grid& grid) const
    {
        const List<int> reels = featureReels(grid.reelCount());
        if (reels.empty())
            return nullptr;
        const Symbol* first = &grid.at({reels[0], 0});
        for (const int reel : reels) {
            for (int row = 0; row < grid.rowCount(reel); ++row) {
                if (grid.at({reel, row}).baseName != first->baseName)
                    return nullptr;
            }
        }
        return first;
    }

    static DataNode describe(const List<Cell>& cells, const Symbol& symbol)
    {
        DataNode list = DataNode::array();
        for (const Cell cell : cells)
            list.push(DataNode::object({{"reel", cell.reel}, {"position", cell.row}, {"to_symbol", symbol.name}}));
        return list;
    }

    static void addRespin(Spin& spin, const List<int>& stops, const Grid& grid, DataNode stickies)
    {
        DataNode respin = DataNode::object({
            {"reel_set", spin.reelSet->key},
            {"pay_table", spin.mode.key},
            {"reevaluated_stops", stops},
            {"new_stickies", std::move(stickies)},
            {"outcomes", DataNode::array()},
        });
        for (const Win& win : spin.mode.winsOf(grid, spin.winMultiplier)) {
            respin["outcomes"].push(win.toOutcome());
            spin.extraCredits += win.total();
        }
        spin.extras["reevaluations"].push(std::move(respin));
    }
};

} // namespace

REGISTER_GENERATOR(StickyRespins, "sticky_respins");

} // namespace standin
