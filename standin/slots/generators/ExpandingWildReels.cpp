#include "standin/slots/Machine.h"

#include <algorithm>

namespace standin {

namespace {

constexpr double usualEvery = 8;

/// Whole reels of the wild. By default the feature comes up once in `every` spins: the `symbol` (= WD) lands on
/// `fewest` (= 1) to `most` (= 2) of its `reels` (= all), and every reel that shows it then turns wholly wild, told as
/// a mutation of type `mutation` (= "expanding_wild_reels") with those reels from 0, for a client that grows each such
/// reel's wild to the reel's height.
///
/// With `walks`, for free spins, one reel is wild on every spin and there is no mutation: the last reel on the first
/// spin, then each spin the reel to its left, down to the first, where it stays. The client walks its wild the same
/// way by the spins it has started.
class ExpandingWildReels : public SpinFeature {
public:
    explicit ExpandingWildReels(const GeneratorSetup& setup)
        : SpinFeature(setup)
        , wild(machine.symbols.named(recipe["symbol"].asString("WD")))
        , walks(recipe["walks"].asBool())
        , mutationType(recipe["mutation"].asString("expanding_wild_reels"))
    {
    }

    void expect(Expectation& expectation, double turns) const override { expectByPlay(expectation, turns); }

    void adjustStops(Spin& spin) const override
    {
        if (walks || !cameUp(spin, usualEvery))
            return;
        spin.round.markPlayed(*this);
        List<int> reels = recipeReels(spin.reelSet->shape.reelCount(), allReels(spin.reelSet->shape.reelCount()));
        Dice& dice = spin.round.dice;
        dice.shuffle(reels);
        reels.resize(std::min(reels.count(), dice.between(recipe["fewest"].asInt(1), recipe["most"].asInt(2))));
        for (const int reel : reels)
            spin.reelSet->stopOn(spin.stops, reel, wild->baseName, dice);
    }

    void mutate(Spin& spin) const override
    {
        if (walks) {
            const int reel = std::max(spin.grid.reelCount() - 1 - spin.index, 0);
            fill(spin, reel);
            spin.round.markPlayed(*this);
            return;
        }
        if (!spin.comeUp.contains(this))
            return;
        DataNode reels = DataNode::array();
        for (int reel = 0; reel < spin.grid.reelCount(); ++reel) {
            if (!spin.grid.shows(reel, wild->baseName))
                continue;
            fill(spin, reel);
            reels.push(reel);
        }
        spin.addMutation(DataNode::object({{"type", mutationType}, {"reels", reels}, {"symbol", wild->name}}));
    }

    std::string symbolRole(const std::string& symbol) const override
    {
        if (symbol != wild->baseName)
            return {};
        return walks ? "Stands on one reel each free spin, one reel further left each time, and makes it wild."
                     : "When the wilds expand, fills the whole reel it lands on.";
    }

private:
    static List<int> allReels(int count)
    {
        List<int> reels;
        for (int reel = 0; reel < count; ++reel)
            reels.push_back(reel);
        return reels;
    }

    void fill(Spin& spin, int reel) const
    {
        for (int row = 0; row < spin.grid.rowCount(reel); ++row)
            spin.grid.set({reel, row}, wild);
    }

    const Symbol* wild;
    const bool walks;
    const std::string mutationType;
};

} // namespace

REGISTER_GENERATOR(ExpandingWildReels, "expanding_wild_reels");

} // namespace standin
