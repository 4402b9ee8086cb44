#include "standin/slots/Machine.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace standin {

namespace {

/// Every wild that lands stays for the rest of the free spins. The recipe may add to each spin that locks new wilds:
/// "spins_per_lock" more free spins up to "most_added_spins" in the run, "credits_per_lock" bets for each new wild
/// (paid with or without a win, as the client adds them to the spin's pay), a win multiplier that rises by one
/// for every "wilds_per_multiplier" wilds locked so far, and a running count of the "collect" symbol.
///
/// The client grows what the run has already won by each rise, new total over old in whole numbers, and multiplies
/// the spin's wins and credits by all the rises so far; so does this, after the wins.
///
/// With "spins_per_bonus_on_last_reel", each bonus symbol that lands on the last reel outside the wilds locked before
/// the spin adds that many spins. With "rows_from_top", the rows sent count from the top, as some clients read them.
class StickyWilds : public SpinFeature {
public:
    using SpinFeature::SpinFeature;

    void expect(Expectation& expectation, double turns) const override { expectByPlay(expectation, turns); }

    /// The wilds locked so far stay, so a spin late in the run, as those that a retrigger adds, is worth the most.
    bool growsOverTheRun() const override { return true; }

    void mutate(Spin& spin) const override
    {
        const Symbol* wild = machine.symbols.named(recipe["symbol"].asString("WD"));
        DataNode& locked = spin.memory[name];
        const bool isFromTop = recipe["rows_from_top"].asBool();
        const auto sentRow = [&](Cell cell) {
            return isFromTop ? spin.grid.rowCount(cell.reel) - 1 - cell.row : cell.row;
        };
        const int bonusSpins =
            uncoveredLastReelBonuses(spin, locked, sentRow) * recipe["spins_per_bonus_on_last_reel"].asInt();
        DataNode newlyLocked = DataNode::array();
        for (const Cell cell : comesUp(spin, 1) ? spin.landed.cellsShowing(wild->name) : List<Cell>()) {
            const DataNode entry =
                DataNode::object({{"reel", cell.reel}, {"position", sentRow(cell)}, {"to_symbol", wild->name}});
            if (!locked.items().contains(entry))
                newlyLocked.push(locked.push(entry));
        }
        for (const DataNode& entry : locked.items()) {
            const int reel = entry["reel"].asInt();
            const int row = entry["position"].asInt();
            spin.grid.set({reel, isFromTop ? spin.grid.rowCount(reel) - 1 - row : row}, wild);
        }

        DataNode mutation =
            DataNode::object({{"type", "symbol_locking_with_freespins"}, {"new_stickies", newlyLocked}});
        DataNode& run = spin.memory[name + " run"];
        raiseMultiplier(spin, run, locked.size(), mutation);
        if (const int newCount = newlyLocked.size(); newCount > 0) {
            const int most = recipe["most_added_spins"].asInt(std::numeric_limits<int>::max());
            if (const int spins = std::min(recipe["spins_per_lock"].asInt(), most - run["added"].asInt()); spins > 0) {
                mutation["free_spins_count"] = spins;
                run["added"] = run["added"].asInt() + spins;
                spin.addedSpins += spins;
            }
            if (const double bets = recipe["credits_per_lock"].asDouble(); bets > 0)
                run["pending"] = std::llround(bets * static_cast<double>(machine.baseWager())) * newCount;
        }
        if (const std::string collected = recipe["collect"].asString(); !collected.empty()) {
            run["collected"] = run["collected"].asInt() + spin.grid.cellsShowing(collected).count();
            mutation["sc_collected"] = run["collected"];
        }
        if (bonusSpins > 0) {
            mutation["free_spins_count"] = mutation["free_spins_count"].asInt() + bonusSpins;
            spin.addedSpins += bonusSpins;
        }
        spin.addMutation(mutation);
    }

    void afterWins(Spin& spin) const override
    {
        DataNode& run = spin.memory[name + " run"];
        const int64_t multiplier = run["multiplier"].asLong(1);
        // The client multiplies each win's pay by its bet, which the rises have multiplied, leaving a win's own
        // multiplier as it is sent.
        spin.payBeside(spin.wins, multiplier - 1);

        const int64_t credits = run["pending"].asLong();
        run.remove("pending");
        if (credits <= 0)
            return;
        for (DataNode& mutation : spin.extras["mutations"].items()) {
            if (mutation["type"].asString() == "symbol_locking_with_freespins")
                mutation["credits_awarded"] = credits;
        }
        spin.extraCredits += credits * multiplier;
    }

private:
    /// Those that no wild locked before this spin covers.
    template <class SentRow>
    int uncoveredLastReelBonuses(const Spin& spin, const DataNode& locked, const SentRow& sentRow) const
    {
        const std::string bonus = recipe["bonus_symbol"].asString("BN");
        const int lastReel = spin.grid.reelCount() - 1;
        int count = 0;
        for (const Cell cell : spin.landed.cellsShowing(bonus)) {
            bool isCovered = false;
            for (const DataNode& entry : locked.items())
                isCovered =
                    isCovered || (entry["reel"].asInt() == cell.reel && entry["position"].asInt() == sentRow(cell));
            count += cell.reel == lastReel && !isCovered;
        }
        return count;
    }

    /// The server's value is one less than the new total.
    void raiseMultiplier(Spin& spin, DataNode& run, int lockedCount, DataNode& mutation) const
    {
        const int wildsPerStep = recipe["wilds_per_multiplier"].asInt();
        const int value = wildsPerStep > 0 ? lockedCount / wildsPerStep : 0;
        if (value <= 0)
            return;
        mutation["multiply_all"] = value;
        const int64_t factor = (value + 1) / run["total"].asLong(1);
        run["total"] = value + 1;
        run["multiplier"] = run["multiplier"].asLong(1) * factor;
        spin.runFactor *= factor;
    }
    std::string note() const override { return "Wilds stay where they land until the last spin."; }
};

} // namespace

REGISTER_GENERATOR(StickyWilds, "sticky_wilds");

} // namespace standin
