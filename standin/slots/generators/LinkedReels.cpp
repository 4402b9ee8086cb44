#include "standin/core/Dice.h"
#include "standin/slots/Machine.h"

namespace standin {

namespace {

constexpr double usualEvery = 3;

/// Links a run of `counts` (= [2, 3]) neighbouring reels of its `reels` (= all) for a free spin: they spin on one strip
/// of their own, named under "reel_strips" for each of them, and stop together, showing the same symbols, which are
/// paid as they stand. The linked reels' numbers, from 1, go out as "linked_reels".
class LinkedReels : public SpinFeature {
public:
    explicit LinkedReels(const GeneratorSetup& setup)
        : SpinFeature(setup)
        , reels(recipeReels(setup.mode->lineSet.shape.reelCount(), everyReel(setup.mode->lineSet.shape.reelCount())))
        , stripKey(recipe["strip"].asString(setup.mode->key + "_linked"))
    {
        for (const DataNode& count : recipe["counts"].items())
            counts.push_back(count.asInt());
        if (counts.empty())
            counts = {2, 3};
        StripPlan plan(machine.stripRecipe(recipe), machine.symbols);
        Dice dice = Dice::seededBy(name);
        strip = plan.build(0, dice);
        DataNode names;
        for (const Symbol* symbol : strip)
            names.push(symbol->name);
        machine.gameData["reel_strips"].push(DataNode::object({{"key_name", stripKey}, {"symbols", names}}));
    }

    void expect(Expectation& expectation, double turns) const override { expectByPlay(expectation, turns); }

    void beforeStops(Spin& spin) const override
    {
        const int count = counts[spin.round.dice.below(counts.count())];
        List<int> firsts;
        for (const int first : reels) {
            bool isRun = true;
            for (int reel = first; reel < first + count; ++reel)
                isRun &= reels.contains(reel);
            if (isRun)
                firsts.push_back(first);
        }
        if (firsts.empty() || !comesUp(spin, usualEvery))
            return;
        const int first = firsts[spin.round.dice.below(firsts.count())];
        auto linked = std::make_shared<ReelSet>(*spin.reelSet);
        DataNode numbers = DataNode::array();
        for (int reel = first; reel < first + count; ++reel) {
            linked->strips[reel] = strip;
            numbers.push(reel + 1);
            spin.extras["reel_strips"][std::to_string(reel + 1)] = stripKey;
        }
        spin.extras["linked_reels"] = numbers;
        spin.ownReelSet = linked;
        spin.reelSet = linked.get();
    }

    /// The linked reels stop where the first of them does.
    void adjustStops(Spin& spin) const override
    {
        if (!spin.extras.has("linked_reels"))
            return;
        const List<DataNode>& numbers = spin.extras["linked_reels"].items();
        const int first = numbers.front().asInt() - 1;
        for (const DataNode& number : numbers)
            spin.stops[number.asInt() - 1] = spin.stops[first];
    }

    std::string note() const override { return "Free spins can link neighbouring reels, which then show the same."; }

private:
    static List<int> everyReel(int reelCount)
    {
        List<int> all;
        for (int reel = 0; reel < reelCount; ++reel)
            all.push_back(reel);
        return all;
    }

    const List<int> reels;
    const std::string stripKey;
    List<int> counts;
    Strip strip;
};

} // namespace

REGISTER_GENERATOR(LinkedReels, "linked_reels");

} // namespace standin
