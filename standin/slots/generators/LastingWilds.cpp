#include "standin/slots/Machine.h"

#include <algorithm>

namespace standin {

namespace {

constexpr double usualEvery = 10;

/// Trigger symbols (`symbol` = TW, on the `reels`) whose wilds last to the end of the run, kept in the run's memory.
/// The client reads the landed triggers itself, so no mutation goes out.
///
/// `lasts`: "reel" (the default) turns a reel on which a trigger lands wild, then and on every later spin. "portrait"
/// counts the triggers instead: each `lights` (= 2) of them complete a portrait, whose symbol, one of `portraits` (=
/// M1 to M4) in turn, is wild from then on everywhere but on the first reel (unless `first_reel` is true).
///
/// "meter" lights one light of a meter for each trigger in view on the `reels`, at most `per_spin` (= all) a spin and
/// `lights` x the portraits in all; every `lights` of them make the next of `portraits` wild as "portrait" does. The
/// client marks the symbol at once and builds it wild ("_WILD") from the next spin on, but shows it wild on the reels
/// of the spin that completed it only when that spin's last light completed it. So a symbol pays wild from the spin
/// after its completion, and on that spin itself only in that case.
class LastingWilds : public SpinFeature {
public:
    explicit LastingWilds(const GeneratorSetup& setup)
        : SpinFeature(setup)
        , trigger(recipe["symbol"].asString("TW"))
        , wild(machine.symbols.named(recipe["wild"].asString("WD")))
    {
        for (const int reel : triggerReels(setup.mode->lineSet.shape.reelCount()))
            setup.mode->stripPlan.scatter(trigger, reel, 1);
    }

    void expect(Expectation& expectation, double turns) const override { expectByPlay(expectation, turns); }

    void adjustStops(Spin& spin) const override
    {
        const List<int> reels = triggerReels(spin.reelSet->shape.reelCount());
        for (const int reel : reels)
            spin.reelSet->stopOff(spin.stops, reel, trigger, spin.round.dice);
        if (cameUp(spin, usualEvery))
            spin.reelSet->stopOn(spin.stops, spin.round.dice.pick(reels), trigger, spin.round.dice);
    }

    void mutate(Spin& spin) const override
    {
        const List<Cell> triggers = spin.landed.cellsShowing(trigger);
        if (!triggers.empty())
            spin.round.markPlayed(*this);
        const std::string lasts = recipe["lasts"].asString("reel");
        if (lasts == "portrait")
            paintPortraits(spin, triggers.count());
        else if (lasts == "meter")
            lightMeter(spin, triggers);
        else
            keepReels(spin, triggers);
    }

    std::string symbolRole(const std::string& symbol) const override
    {
        if (symbol != trigger)
            return {};
        const std::string lasts = recipe["lasts"].asString("reel");
        if (lasts == "meter")
            return "Lights the meter: every second light turns the next symbol wild for the rest of the feature.";
        return lasts == "portrait"
            ? "Lights the meter: each full portrait turns its symbol wild for the rest of the feature."
            : "Turns its reel wild for the rest of the feature.";
    }

private:
    List<int> triggerReels(int reelCount) const { return recipeReels(reelCount, {1, 2, 3, 4, 5}); }

    void keepReels(Spin& spin, const List<Cell>& triggers) const
    {
        DataNode& reels = spin.memory[name];
        if (!reels.isArray())
            reels = DataNode::array();
        for (const Cell cell : triggers) {
            if (!reels.items().contains(DataNode(cell.reel)))
                reels.push(cell.reel);
        }
        for (const DataNode& reel : reels.items())
            std::ranges::fill(spin.grid.reels[reel.asInt()], wild);
    }

    void paintPortraits(Spin& spin, int landed) const
    {
        DataNode& collected = spin.memory[name];
        collected = collected.asInt() + landed;
        const int complete = std::min(collected.asInt() / lightsPerPortrait(), portraitCount());
        for (int portrait = 0; portrait < complete; ++portrait)
            paintWild(spin, portraitSymbol(portrait));
    }

    void lightMeter(Spin& spin, const List<Cell>& triggers) const
    {
        const List<int> reels = triggerReels(spin.grid.reelCount());
        int landed = 0;
        for (const Cell cell : triggers) {
            if (reels.contains(cell.reel))
                ++landed;
        }
        landed = std::min(landed, recipe["per_spin"].asInt(landed));
        DataNode& lit = spin.memory[name];
        const int before = lit.asInt();
        const int after = std::min(before + landed, lightsPerPortrait() * portraitCount());
        lit = after;
        const int completeBefore = before / lightsPerPortrait();
        for (int portrait = 0; portrait < completeBefore; ++portrait)
            paintWild(spin, portraitSymbol(portrait));
        if (after != before && after % lightsPerPortrait() == 0)
            paintWild(spin, portraitSymbol(after / lightsPerPortrait() - 1));
    }

    int lightsPerPortrait() const { return std::max(recipe["lights"].asInt(2), 1); }

    int portraitCount() const
    {
        const int named = recipe["portraits"].items().count();
        return named > 0 ? named : usualPortraits().count();
    }

    std::string portraitSymbol(int portrait) const
    {
        const List<DataNode>& portraits = recipe["portraits"].items();
        return portraits.empty() ? usualPortraits()[portrait] : portraits[portrait].asString();
    }

    static const List<std::string>& usualPortraits()
    {
        static const List<std::string> usual = {"M1", "M2", "M3", "M4"};
        return usual;
    }

    /// Every cell of `symbol` pays as the wild, on every reel but the first unless `first_reel` is true.
    void paintWild(Spin& spin, const std::string& symbol) const
    {
        const int firstReel = recipe["first_reel"].asBool() ? 0 : 1;
        for (int reel = firstReel; reel < spin.grid.reelCount(); ++reel) {
            for (int row = 0; row < spin.grid.rowCount(reel); ++row) {
                if (spin.grid.at({reel, row}).baseName == symbol)
                    spin.grid.set({reel, row}, wild);
            }
        }
    }

    const std::string trigger;
    const Symbol* wild;
};

} // namespace

REGISTER_GENERATOR(LastingWilds, "lasting_wilds");

} // namespace standin
