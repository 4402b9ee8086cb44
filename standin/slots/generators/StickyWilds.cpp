#include "standin/slots/Machine.h"

namespace standin {

namespace {

/// Every wild that lands stays for the rest of the free spins.
class StickyWilds : public SpinFeature {
public:
    using SpinFeature::SpinFeature;

    void mutate(Spin& spin) const override
    {
        const Symbol* wild = machine.symbols.named(recipe["symbol"].asString("WD"));
        DataNode& locked = spin.memory[name];
        DataNode newlyLocked = DataNode::array();
        for (const Cell cell : comesUp(spin, 1) ? spin.landed.cellsShowing(wild->name) : List<Cell>()) {
            const DataNode entry =
                DataNode::object({{"reel", cell.reel}, {"position", cell.row}, {"to_symbol", wild->name}});
            if (!locked.items().contains(entry))
                newlyLocked.push(locked.push(entry));
        }
        for (const DataNode& entry : locked.items())
            spin.grid.set({entry["reel"].asInt(), entry["position"].asInt()}, wild);
        spin.addMutation(DataNode::object({{"type", "symbol_locking_with_freespins"}, {"new_stickies", newlyLocked}}));
    }
    std::string note() const override { return "Wilds stay where they land until the last spin."; }
};

} // namespace

REGISTER_GENERATOR(StickyWilds, "sticky_wilds");

} // namespace standin
