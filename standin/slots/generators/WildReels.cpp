#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "standin/slots/Machine.h"

#include <algorithm>

namespace standin {

namespace {

constexpr double usualEvery = 25;

/// Covers whole reels with one symbol. It serves every mutation that has only "reels" and "symbol", and the grouped
/// "multi_reel_advanced_replacement", whose `groups` runs of reels each take a symbol of their own. With `from_first`
/// the reels are a run from the first, which a machine with `expanding` grows into one large symbol.
class WildReels : public SpinFeature {
public:
    using SpinFeature::SpinFeature;

    void expect(Expectation& expectation, double turns) const override { expectByPlay(expectation, turns); }
    /// Wild reels come seldom and pay much, and only by the feature's roll.
    PlayedPrice priceByPlay() const override { return priceByPlayWhenUp(usualEvery); }

    /// With `lands`, that symbol lands on the reel `lands_on` (= the last) with each mutation, and only then.
    void adjustStops(Spin& spin) const override
    {
        if (!recipe.has("lands"))
            return;
        const std::string lands = recipe["lands"].asString();
        if (comesUp(spin, usualEvery))
            spin.reelSet->stopOn(spin.stops, landingReel(spin), lands, spin.round.dice);
        else
            spin.reelSet->stopOff(spin.stops, landingReel(spin), lands, spin.round.dice);
    }

    void mutate(Spin& spin) const override
    {
        if (recipe.has("lands")) {
            if (!spin.landed.shows(landingReel(spin), recipe["lands"].asString()))
                return;
            spin.round.markPlayed(*this);
        } else {
            // Covering a symbol that has just won a bonus would leave the player wondering.
            const bool mayCover = spin.triggered.empty() || spin.round.isForced(*this);
            if (!mayCover || !comesUp(spin, usualEvery))
                return;
        }

        const List<int> reels = chooseReels(spin);
        const std::string type = recipe["mutation"].asString("multi_reel_replacement");
        if (type == "multi_reel_advanced_replacement")
            return mutateInGroups(spin, reels);

        const Symbol* symbol = machine.symbols.named(chooseSymbol(spin));
        for (const int reel : reels)
            std::ranges::fill(spin.grid.reels[reel], symbol);
        // The spotlight form names its reels inside "vertical_wild", and its single cells in "new_stickies".
        if (type == "spotlight_reel_effect") {
            DataNode mutation = DataNode::object({
                {"type", type},
                {"vertical_wild", DataNode::object({{"reels", reels}, {"symbol", symbol->name}})},
            });
            if (recipe.has("cells"))
                mutation["new_stickies"] = spotlightCells(spin, reels, *symbol);
            spin.addMutation(mutation);
            return;
        }
        spin.addMutation(DataNode::object({
            {"type", type},
            {"reels", reels},
            {"symbol", symbol->name},
        }));
    }

    std::string symbolRole(const std::string& symbol) const override
    {
        const List<DataNode>& symbols = recipe["symbols"].items();
        const bool isIt = symbols.empty() ? symbol == recipe["symbol"].asString("WD")
                                          : std::ranges::find(symbols, DataNode(symbol)) != symbols.end();
        if (!isIt)
            return "";
        // The pay table tells the symbols of one recipe in a single line, after all their pictures.
        return symbols.count() > 1 ? "Whole reels can turn into any one of these." : "Whole reels can turn into it.";
    }

private:
    /// With `cells`, up to that many single cells off the covered reels also turn into the symbol (at least one).
    /// Each goes out as its reel, its row from the bottom ("col") and its symbol.
    DataNode spotlightCells(Spin& spin, const List<int>& covered, const Symbol& symbol) const
    {
        List<Cell> open;
        for (int reel = 0; reel < spin.grid.reelCount(); ++reel) {
            if (covered.contains(reel))
                continue;
            for (int row = 0; row < spin.grid.rowCount(reel); ++row)
                open.push_back({reel, row});
        }
        Dice& dice = spin.round.dice;
        dice.shuffle(open);
        open.resize(std::min(dice.between(1, std::max(1, recipe["cells"].asInt())), open.count()));
        DataNode stickies = DataNode::array();
        for (const Cell cell : open) {
            spin.grid.set(cell, &symbol);
            stickies.push(DataNode::object({{"reel", cell.reel}, {"col", cell.row}, {"symbol", symbol.name}}));
        }
        return stickies;
    }

    int landingReel(const Spin& spin) const { return recipe["lands_on"].asInt(spin.reelSet->shape.reelCount()) - 1; }

    /// The grouped form: the reels, from the left, fall into runs that each become one symbol of their own.
    void mutateInGroups(Spin& spin, const List<int>& reels) const
    {
        const int groups = std::max(1, std::min(recipe["groups"].asInt(2), reels.count()));
        DataNode mutated = DataNode::array();
        int taken = 0;
        for (int group = 0; group < groups; ++group) {
            const int size = (reels.count() - taken) / (groups - group);
            const Symbol* symbol = machine.symbols.named(chooseSymbol(spin));
            List<int> run;
            for (int i = 0; i < size; ++i, ++taken) {
                run.push_back(reels[taken]);
                std::ranges::fill(spin.grid.reels[reels[taken]], symbol);
            }
            mutated.push(DataNode::object({{"reels", run}, {"symbol", symbol->name}}));
        }
        spin.addMutation(DataNode::object({{"type", "multi_reel_advanced_replacement"}, {"mutated_reels", mutated}}));
    }

    std::string chooseSymbol(Spin& spin) const
    {
        const List<DataNode>& symbols = recipe["symbols"].items();
        if (symbols.empty())
            return recipe["symbol"].asString("WD");
        return symbols[spin.round.dice.below(symbols.count())].asString();
    }

    List<int> chooseReels(Spin& spin) const
    {
        Dice& dice = spin.round.dice;
        const int fewest = recipe["fewest"].asInt(1);
        if (recipe["from_first"].asBool()) {
            List<int> run;
            const int most = std::min(recipe["most"].asInt(spin.grid.reelCount()), spin.grid.reelCount());
            const int count = dice.between(fewest, most);
            for (int reel = 0; reel < count; ++reel)
                run.push_back(reel);
            return run;
        }

        List<int> reels;
        for (const DataNode& reel : recipe["reels"].items())
            reels.push_back(reel.asInt() - 1);
        for (int reel = 1; !recipe.has("reels") && reel < spin.grid.reelCount(); ++reel)
            reels.push_back(reel);

        dice.shuffle(reels);
        reels.resize(std::min(dice.between(fewest, recipe["most"].asInt(fewest)), reels.count()));
        std::ranges::sort(reels);
        return reels;
    }
};

} // namespace

REGISTER_GENERATOR(WildReels, "wild_reels");

} // namespace standin
