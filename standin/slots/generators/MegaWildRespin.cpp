#include "platform/base/Format.h"
#include "standin/slots/Machine.h"

#include <algorithm>

namespace standin {

namespace {

constexpr double usualEvery = 60;

/// When the trigger reels all fill with one symbol, a block of reels turns into one large wild, which stays while the
/// other reels spin again. Each respin pays what it shows with the block wild. The client builds the large wild itself
/// and learns only which reels stand still.
class MegaWildRespin : public SpinFeature {
public:
    explicit MegaWildRespin(const GeneratorSetup& setup)
        : SpinFeature(setup)
        , symbol(recipe["symbol"].asString("M3"))
        , wild(machine.symbols.named(recipe["wild"].asString("WD")))
        , reelCount(setup.mode ? setup.mode->lineSet.shape.reelCount() : 0)
    {
    }

    void expect(Expectation& expectation, double turns) const override { expectByPlay(expectation, turns); }
    PlayedPrice priceByPlay() const override { return priceByPlayWhenUp(usualEvery); }

    /// Its reels full of its symbol, which its roll alone moves them to.
    double chanceByTheReels(const ReelSet& reels) const override
    {
        return reels.chanceOfFull(triggerReels(reels.shape.reelCount()), symbol);
    }

    void adjustStops(Spin& spin) const override
    {
        if (!comesUp(spin, usualEvery))
            return;
        List<int> stops = spin.stops;
        const auto fill = [&](int reel) { return spin.reelSet->stopFull(stops, reel, symbol, spin.round.dice); };
        if (std::ranges::all_of(triggerReels(spin.reelSet->shape.reelCount()), fill))
            spin.stops = stops;
    }

    void afterWins(Spin& spin) const override
    {
        const List<int> triggers = triggerReels(spin.grid.reelCount());
        const bool isFilled = std::ranges::all_of(triggers, [&](int reel) { return spin.grid.isFull(reel, symbol); });
        // A bonus that the same spin has won goes first.
        if (!isFilled || !spin.triggered.empty())
            return;
        spin.round.markPlayed(*this);

        const List<int> block = recipeList("block", spin.grid.reelCount(), {1, 2, 3});
        // Reels that `hold` keep what they landed on through the respins, as the block does unless it respins too.
        const bool isBlockHeld = recipe["block_holds"].asBool(true);
        List<int> still = isBlockHeld ? block : List<int>{};
        for (const DataNode& reel : recipe["hold"].items()) {
            if (reel.asInt() >= 1 && reel.asInt() <= spin.grid.reelCount() && !still.contains(reel.asInt() - 1))
                still.push_back(reel.asInt() - 1);
        }
        for (int respin = 0; respin < std::max(1, recipe["respins"].asInt(1)); ++respin) {
            List<int> stops = spin.reelSet->randomStops(spin.round.dice);
            for (const int reel : still)
                stops[reel] = spin.stops[reel];
            Grid grid = spin.reelSet->show(stops);
            for (const int reel : isBlockHeld ? block : List<int>{}) {
                for (int row = 0; row < grid.rowCount(reel); ++row)
                    grid.set({reel, row}, wild);
            }

            DataNode entry = DataNode::object({
                {"reel_set", spin.reelSet->key},
                {"pay_table", spin.mode.key},
                {"reevaluated_stops", stops},
                {"static_reels", still},
                {"outcomes", DataNode::array()},
            });
            const List<Win> wins = spin.mode.winsOf(grid, spin.winMultiplier);
            for (const Win& win : wins)
                entry["outcomes"].push(win.toOutcome());
            spin.payBeside(wins);
            spin.extras["reevaluations"].push(std::move(entry));
        }
    }

    std::string note() const override
    {
        const int respins = std::max(1, recipe["respins"].asInt(1));
        const std::string times = respins == 1 ? " once." : formatText(" {0} times.", respins);
        const std::string trigger = "When " + symbolNamed(symbol) + " fills " + reelsNamed(triggerReels(reelCount));
        // A block that respins with the others is dealt no wild: the page promises none.
        if (!recipe["block_holds"].asBool(true)) {
            return trigger
                + (recipe["hold"].items().empty() ? ", the reels spin again"
                                                  : ", those reels hold while the others spin again")
                + times;
        }
        const List<int> block = recipeList("block", reelCount, {1, 2, 3});
        const std::string giant = trigger + ", " + reelsNamed(block) + " turn into one giant wild";
        // Where the held reels and the block leave none to spin, the respin pays the same picture again.
        List<int> still = block;
        for (const int reel : recipeList("hold", reelCount, {})) {
            if (!still.contains(reel))
                still.push_back(reel);
        }
        if (still.count() >= reelCount)
            return giant + " and the reels pay again with it" + times;
        return giant + " and the other reels spin again" + times;
    }

private:
    List<int> triggerReels(int reelCount) const { return recipeReels(reelCount, {0, reelCount - 1}); }

    List<int> recipeList(const char* key, int reelCount, List<int> usual) const
    {
        List<int> reels;
        for (const DataNode& reel : recipe[key].items()) {
            if (reel.asInt() >= 1 && reel.asInt() <= reelCount)
                reels.push_back(reel.asInt() - 1);
        }
        return reels.empty() ? usual : reels;
    }

    const std::string symbol;
    const Symbol* wild;
    /// Of the reels that it plays on.
    const int reelCount;
};

} // namespace

REGISTER_GENERATOR(MegaWildRespin, "mega_wild_respin");

} // namespace standin
