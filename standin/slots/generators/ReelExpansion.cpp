#include "standin/core/Dice.h"
#include "standin/slots/Machine.h"

#include <algorithm>

namespace standin {

namespace {

constexpr double usualEvery = 10;

/// Makes some of its `reels` taller for a spin, each to one of the `heights` (= 4, 5), on a taller strip of its own
/// named `strips` (= `<key>_reelstrip_tall_`) and the reel's number. The spin is played on the grown reels, and the
/// mutation gives the height of every reel up to the last that grew, each under "reel_" and its index from 0.
class ReelExpansion : public SpinFeature {
public:
    explicit ReelExpansion(const GeneratorSetup& setup)
        : SpinFeature(setup)
        , reelCount(setup.mode->lineSet.shape.reelCount())
        , reels(recipeReels(reelCount, {1, 2, 3}))
    {
        for (const DataNode& height : recipe["heights"].items())
            heights.push_back(height.asInt());
        if (heights.empty())
            heights = {4, 5};
        StripPlan plan(machine.stripRecipe(recipe), machine.symbols);
        Dice dice = Dice::seededBy(name);
        const std::string prefix = recipe["strips"].asString(machine.key() + "_reelstrip_tall_");
        for (int reel = 0; reel < reelCount; ++reel) {
            tallStrips.push_back(reels.contains(reel) ? plan.build(reel, dice) : Strip());
            if (!reels.contains(reel))
                continue;
            DataNode names;
            for (const Symbol* symbol : tallStrips.back())
                names.push(symbol->name);
            machine.gameData["reel_strips"].push(
                DataNode::object({{"key_name", prefix + std::to_string(reel + 1)}, {"symbols", names}}));
        }
    }

    void expect(Expectation& expectation, double turns) const override { expectByPlay(expectation, turns); }
    /// It comes up only by its roll, and the few spins that it grows would price it poorly.
    PlayedPrice priceByPlay() const override { return priceByPlayWhenUp(usualEvery); }
    /// The reels never grow by themselves, and stay as they are on the other spins.
    double chanceByTheReels(const ReelSet&) const override { return 0; }

    void beforeStops(Spin& spin) const override
    {
        if (reels.empty() || !comesUp(spin, usualEvery))
            return;
        Dice& dice = spin.round.dice;
        List<int> chosen = reels;
        dice.shuffle(chosen);
        const int most = std::clamp(recipe["most"].asInt(2), 1, chosen.count());
        chosen.resize(dice.between(std::clamp(recipe["fewest"].asInt(1), 1, most), most));

        auto grown = std::make_shared<ReelSet>(*spin.reelSet);
        for (const int reel : chosen) {
            grown->shape.rows[reel] = heights[dice.below(heights.count())];
            grown->strips[reel] = tallStrips[reel];
        }
        spin.ownReelSet = grown;
        spin.reelSet = grown.get();
    }

    void mutate(Spin& spin) const override
    {
        if (!spin.ownReelSet || spin.reelSet != spin.ownReelSet.get())
            return;
        const List<int>& rows = spin.reelSet->shape.rows;
        const List<int>& usual = spin.mode.reelSet.shape.rows;
        int last = -1;
        for (int reel = 0; reel < rows.count(); ++reel)
            last = rows[reel] != usual[reel] ? reel : last;
        DataNode mutation = DataNode::object({{"type", recipe["mutation"].asString("symbol_random_reel_expander")}});
        // The client reads the heights up to the first reel that is missing, so none before the last is left out.
        for (int reel = 0; reel <= last; ++reel)
            mutation["reel_" + std::to_string(reel)] = rows[reel];
        spin.addMutation(mutation);
    }

    std::string note() const override { return "Reels can grow taller for a spin and show more symbols."; }

private:
    const int reelCount;
    const List<int> reels;
    List<int> heights;
    /// By reel; empty for a reel that never grows.
    List<Strip> tallStrips;
};

} // namespace

REGISTER_GENERATOR(ReelExpansion, "reel_expansion");

} // namespace standin
