#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "standin/core/Dice.h"
#include "standin/slots/LayerReels.h"
#include "standin/slots/Machine.h"

namespace standin {

namespace {

/// Now and then covers a square block of independent cells with one reel of its own, whose symbol at the stop of the
/// block's first cell every cell of the block then shows. The blocks are sent as "mega_reels", their first cell by its
/// column and its place from the top.
class MegaReels : public SpinFeature {
public:
    explicit MegaReels(const GeneratorSetup& setup)
        : SpinFeature(setup)
        , mode(*setup.mode)
        , strip(LayerReels::build(machine, mode, recipe, mode.key + "_mega", {0}))
    {
        if (!mode.lineSet.shape.isIndependent)
            throw Fault(name + " needs a grid of independent cells");
        for (const DataNode& size : recipe["sizes"].items())
            sizes.push_back(size.asInt());
        if (sizes.empty())
            sizes.push_back(2);
        for (const int size : sizes) {
            if (size < 2 || size > mode.lineSet.shape.reelCount() || size > mode.lineSet.shape.tallestReel())
                throw Fault(name + " has a block that the grid cannot hold");
        }
    }

    void expect(Expectation& expectation, double turns) const override { expectByPlay(expectation, turns); }

    void mutate(Spin& spin) const override
    {
        if (!comesUp(spin, usualEvery))
            return;
        const GridShape& shape = mode.lineSet.shape;
        const int size = spin.round.dice.pick(sizes);
        const int column = spin.round.dice.below(shape.reelCount() - size + 1);
        const int position = spin.round.dice.below(shape.rows[column] - size + 1);

        int firstStop = 0;
        for (int earlier = 0; earlier < column; ++earlier)
            firstStop += shape.rows[earlier];
        const int anchorStop = spin.stops[firstStop + shape.rows[column] - 1 - position];
        const Strip& symbols = strip.strips.front();
        const Symbol* shown = symbols[anchorStop % symbols.count()];

        Grid covered = spin.grid;
        for (int reel = column; reel < column + size; ++reel) {
            for (int place = position; place < position + size; ++place)
                covered.set({reel, shape.rows[reel] - 1 - place}, shown);
        }
        // A block must not take away a bonus that was asked for, nor bring one in on a quiet spin.
        for (const Trigger& trigger : spin.mode.triggers) {
            const bool isForced = trigger.isForced(spin);
            if (trigger.isHit(covered) != trigger.isHit(spin.grid) && (isForced || spin.isQuiet))
                return;
        }

        spin.round.markPlayed(*this);
        spin.grid = covered;
        spin.extras["mega_reels"].push(DataNode::object({{"height", size}, {"width", size}, {"reel_num", column},
            {"reel_pos", position}, {"z_index", 1}, {"strip", strip.key + "_1"}}));
        LayerReels::triggerAgain(spin);
    }

    std::string note() const override
    {
        List<std::string> blocks;
        for (const int size : sizes)
            blocks.push_back(formatText("{0}x{0}", size));
        const std::string last = blocks.back();
        blocks.pop_back();
        return "Some spins land a giant symbol: a block of " + (blocks.empty() ? "" : join(blocks, ", ") + " or ")
            + last + " cells that all show one symbol and pay as it.";
    }

private:
    static constexpr double usualEvery = 8;

    const ReelMode& mode;
    const ReelSet strip;
    List<int> sizes;
};

} // namespace

REGISTER_GENERATOR(MegaReels, "mega_reels");

} // namespace standin
