#pragma once

#include "standin/slots/Generator.h"
#include "standin/slots/Spin.h"
#include "standin/slots/Trigger.h"

#include <list>

namespace standin {

/// One way of spinning a machine, such as its base game or its free spins: reels, a pay table, features and the
/// triggers of bonuses.
class ReelMode {
public:
    /// Reads a recipe's "grid", "strips", "features" and "bonuses". The key names its reel set and its pay table.
    ReelMode(Machine& machine, std::string key, const DataNode& recipe, const Generator* owner);

    // For the constructors of its generators.
    /// Adds an entry to the pay table's "scatter_wins" and gives its id.
    int addScatterWin(DataNode entry);
    /// The trigger of the recipe's symbol. The first recipe to name a symbol says where it lands.
    Trigger& triggerFor(const DataNode& recipe);

    /// Works a spin out, from its stops to its bonuses.
    void play(Spin& spin) const;
    /// The line or way wins of any grid of this shape, for features that look again after a tumble or a respin.
    List<Win> winsOf(const Grid& grid, int64_t multiplier = 1) const;
    /// The wins of a spin's grid and multiplier, on the lines that a feature chose for it where one did.
    List<Win> winsOf(const Spin& spin) const;

    void expect(Expectation& expectation, double spins) const;
    /// The free spins that an average spin adds through its triggers.
    double expectedAddedSpins() const;
    /// Lays the triggers on the strips again, so that what its features bring onto the grid, added to what the stops
    /// show, makes up the rate that each recipe asks. Needs the pays of the reels alone. Tells whether strips changed.
    bool aimTriggersPastWhatFeaturesBringIn();
    /// The share of each trigger's rate, in order, that the stops are laid to bring.
    List<double> stopShares() const;
    /// Lays the strips again for shares that the aim settled on before, which the strips of the same recipe reach.
    void layStripsAt(const List<double>& shares);
    bool hasFeaturesThatBringTriggersIn() const;
    DataNode describePayTable() const;
    /// Lets its features add to the pay table of the bonus that the mode plays.
    void describeBonus(DataNode& payTable) const;
    /// What its features and triggers add to its spins, in sentences for a pay table page.
    List<std::string> notes() const;
    /// Its features, in the order of their recipes.
    const List<const SpinFeature*>& spinFeatures() const { return features; }

    Machine& machine;
    const std::string key;
    /// The bonus whose reels these are; none for the base game's.
    const Generator* const owner;
    /// The recipe's "grid" over the machine's.
    const DataNode grid;
    const LineSet lineSet;
    StripPlan stripPlan;
    ReelSet reelSet;
    std::list<Trigger> triggers;

private:
    void addBonus(const DataNode& recipe, const Generator* owner);
    void buildStrips();
    void layStrips();
    void drawStops(Spin& spin) const;
    void land(Spin& spin) const;

    List<const SpinFeature*> features;
    DataNode scatterWins = DataNode::array();
};

} // namespace standin
