#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "standin/slots/Machine.h"

#include <algorithm>
#include <limits>

namespace standin {

namespace {

constexpr double usualEvery = 40;

/// When the feature reels all show one symbol, every cell that shows it sticks, and the reels spin again a few times
/// around those cells. Each respin's new cells of that symbol stick too, and each respin pays what it shows.
///
/// Reels that the recipe will `hold` stand still through the respins. A symbol that `becomes` another, such as a wild,
/// sticks only where it lands in a respin, and turns into that other symbol there.
class StickyRespins : public SpinFeature {
public:
    explicit StickyRespins(const GeneratorSetup& setup)
        : SpinFeature(setup)
        , mode(setup.mode)
        , candidateNames(namesIn(recipe["symbols"], {"M1", "M2", "M3", "M4"}))
        , reelsFilled(reelsIn(recipe["reels"], {2, 3}))
        , reelsHeld(reelsIn(recipe["hold"], {}))
        , respins(recipe["respins"].asInt(3))
    {
    }

    void expect(Expectation& expectation, double turns) const override { expectByPlay(expectation, turns); }

    PlayedPrice priceByPlay() const override { return priceByPlayWhenUp(usualEvery); }
    /// Its respins pay so unevenly from one spin to the next, above all on stacked reels, that the usual spins left
    /// its price a few points of the machine's return apart from one set of dice to the next.
    int spinsForPrice() const override { return 16 * pricingSpins; }

    /// Its reels full of one of its symbols, which its roll alone moves them to.
    double chanceByTheReels(const ReelSet& reels) const override
    {
        double chance = 0;
        for (const std::string& name : candidates())
            chance += reels.chanceOfFull(featureReels(reels.shape.reelCount()), name);
        return chance;
    }

    void adjustStops(Spin& spin) const override
    {
        if (!comesUp(spin, usualEvery))
            return;
        List<std::string> names = candidates();
        spin.round.dice.shuffle(names);
        for (const std::string& name : names) {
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
        if (!symbol || !spin.triggered.empty() || !candidates().contains(symbol->baseName))
            return;
        spin.round.markPlayed(*this);

        const List<int> held = heldReels(spin.grid.reelCount());
        const Symbol* stuck = recipe.has("becomes") ? machine.symbols.named(recipe["becomes"].asString()) : symbol;
        // A spin played for a price is never sent, and telling its respins took half of the many that it plays.
        const bool isTold = !spin.isPriced;
        List<Cell> sticky;
        if (stuck == symbol) {
            sticky = unheld(spin.grid.cellsShowing(symbol->baseName), held);
            if (isTold)
                spin.extras["new_stickies"] = describe(sticky, *symbol);
        }
        // One grid serves every respin, each showing its stops anew over the last.
        Grid grid;
        for (int respin = 0; respin < respins; ++respin) {
            List<int> stops = spin.reelSet->randomStops(spin.round.dice);
            for (const int reel : held)
                stops[reel] = spin.stops[reel];
            spin.reelSet->showInto(stops, grid);
            List<Cell> added;
            for (const Cell cell : unheld(grid.cellsShowing(symbol->baseName), held)) {
                if (!sticky.contains(cell))
                    added.push_back(cell);
            }
            sticky.append(added);
            for (const Cell cell : sticky)
                grid.set(cell, stuck);
            const List<Win> wins = spin.mode.winsOf(grid, spin.winMultiplier);
            spin.payBeside(wins);
            if (isTold)
                tellRespin(spin, stops, wins, describe(added, *stuck), held);
        }
    }

    std::string note() const override
    {
        // The pay table is written while the machine's modes are still being made, before their reels are known,
        // so the reels are taken as the recipe gives them.
        constexpr int reelCount = std::numeric_limits<int>::max();
        const std::string filled = reelsNamed(featureReels(reelCount));
        if (filled.empty())
            return {};
        const std::string respins = formatText("{0} times", std::max(1, recipe["respins"].asInt(3)));
        const List<int> held = heldReels(reelCount);
        const std::string spinAgain = held.empty() ? "the reels spin again " + respins
            : held == featureReels(reelCount)      ? "those reels hold while the others spin again " + respins
                                                   : reelsNamed(held) + " hold while the others spin again " + respins;
        // Recipes of one mode that differ only in their symbol are told in one sentence, which names them all, so
        // that a page says once what each of four majors does alike. A machine may tell it in words of its own, given
        // by any of those recipes, so that two machines of this feature do not read alike.
        List<std::string> symbols;
        for (const SpinFeature* feature : mode ? mode->spinFeatures() : List<const SpinFeature*>{this}) {
            const auto* alike = dynamic_cast<const StickyRespins*>(feature);
            if (alike && alike->playsAs(*this)) {
                if (const DataNode& words = alike->recipe["description"]; words.isString())
                    return words.asString();
                for (const std::string& symbol : alike->shownCandidates()) {
                    if (!symbols.contains(symbol))
                        symbols.push_back(symbol);
                }
            }
        }
        const std::string named = symbols.empty() ? "one symbol" : symbolsNamed(symbols, "or");
        const std::string each = symbols.count() == 1 ? "each " + named : "each one of that symbol";
        // A symbol that becomes a wild sticks only where it lands in the respins.
        if (recipe["becomes"].asString().starts_with("WD"))
            return "When " + named + " fills " + filled + ", " + spinAgain + ", and " + each
                + " that lands turns wild and sticks.";
        return "When " + named + " fills " + filled + ", it sticks wherever it shows and " + spinAgain + "; " + each
            + " that lands sticks too.";
    }

private:
    /// Whether another recipe plays as this one does but for its symbols.
    bool playsAs(const StickyRespins& other) const
    {
        return std::ranges::all_of(List<std::string>{"reels", "hold", "becomes", "respins"},
            [&](const std::string& key) { return recipe[key] == other.recipe[key]; });
    }

    /// The candidates that the machine's theme shows a picture of, as the pay table names them.
    List<std::string> shownCandidates() const
    {
        List<std::string> names = candidates();
        std::erase_if(names, [&](const std::string& name) { return !machine.record["theme"]["symbols"].has(name); });
        return names;
    }

    /// A recipe's list of reels, counted from 1, as indices; `usual` where it names none.
    static List<int> reelsIn(const DataNode& list, List<int> usual)
    {
        List<int> reels;
        for (const DataNode& reel : list.items())
            reels.push_back(reel.asInt() - 1);
        return reels.empty() ? usual : reels;
    }

    static List<std::string> namesIn(const DataNode& list, List<std::string> usual)
    {
        List<std::string> names;
        for (const DataNode& name : list.items())
            names.push_back(name.asString());
        return names.empty() ? usual : names;
    }

    static List<int> within(List<int> reels, int reelCount)
    {
        std::erase_if(reels, [&](int reel) { return reel < 0 || reel >= reelCount; });
        return reels;
    }

    List<int> featureReels(int reelCount) const { return within(reelsFilled, reelCount); }
    List<int> heldReels(int reelCount) const { return within(reelsHeld, reelCount); }

    static List<Cell> unheld(List<Cell> cells, const List<int>& held)
    {
        std::erase_if(cells, [&](Cell cell) { return held.contains(cell.reel); });
        return cells;
    }

    const List<std::string>& candidates() const { return candidateNames; }

    /// Moves each feature reel to a place on its strip where the whole window shows the symbol.
    bool fillFeatureReels(Spin& spin, List<int>& stops, const std::string& name) const
    {
        for (const int reel : featureReels(spin.reelSet->shape.reelCount())) {
            if (!spin.reelSet->stopFull(stops, reel, name, spin.round.dice))
                return false;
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

    static void tellRespin(
        Spin& spin, const List<int>& stops, const List<Win>& wins, DataNode stickies, const List<int>& held)
    {
        DataNode respin = DataNode::object({
            {"reel_set", spin.reelSet->key},
            {"pay_table", spin.mode.key},
            {"reevaluated_stops", stops},
            {"new_stickies", std::move(stickies)},
            {"outcomes", DataNode::array()},
        });
        if (!held.empty())
            respin["static_reels"] = held;
        for (const Win& win : wins)
            respin["outcomes"].push(win.toOutcome());
        spin.extras["reevaluations"].push(std::move(respin));
    }

    const ReelMode* mode;
    // What its recipe says, read once, since a spin priced by play asks for them every time.
    const List<std::string> candidateNames;
    const List<int> reelsFilled;
    const List<int> reelsHeld;
    const int respins;
};

} // namespace

REGISTER_GENERATOR(StickyRespins, "sticky_respins");

} // namespace standin
