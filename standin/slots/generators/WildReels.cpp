#include "standin/slots/Machine.h"

#include <algorithm>

namespace standin {

namespace {

constexpr double usualEvery = 25;

/// Covers whole reels with one symbol. It serves every mutation that has only "reels" and "symbol".
class WildReels : public SpinFeature {
public:
    using SpinFeature::SpinFeature;

    void mutate(Spin& spin) const override
    {
        // Covering a symbol that has just won a bonus would leave the player wondering.
        const bool mayCover = spin.triggered.empty() || spin.round.isForced(*this);
        if (!mayCover || !comesUp(spin, usualEvery))
            return;

        const List<int> reels = chooseReels(spin);
        const Symbol* symbol = machine.symbols.named(recipe["symbol"].asString("WD"));
        for (const int reel : reels)
            std::ranges::fill(spin.grid.reels[reel], symbol);
        spin.addMutation(DataNode::object({
            {"type", recipe["mutation"].asString("multi_reel_replacement")},
            {"reels", reels},
            {"symbol", symbol->name},
        }));
    }

private:
    List<int> chooseReels(Spin& spin) const
    {
        List<int> reels;
        for (const DataNode& reel : recipe["reels"].items())
            reels.push_back(reel.asInt() - 1);
        for (int reel = 1; !recipe.has("reels") && reel < spin.grid.reelCount(); ++reel)
            reels.push_back(reel);

        Dice& dice = spin.round.dice;
        const int fewest = recipe["fewest"].asInt(1);
        dice.shuffle(reels);
        reels.resize(std::min(dice.between(fewest, recipe["most"].asInt(fewest)), reels.count()));
        std::ranges::sort(reels);
        return reels;
    }
};

} // namespace

REGISTER_GENERATOR(WildReels, "wild_reels");

} // namespace standin
