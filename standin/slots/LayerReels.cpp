/*
 * Makes strips for reels that stand in front of a mode's columns, chooses where they stop, and
 * works out again which triggers are hit. Building writes to the machine's data, while the other
 * two steps work on one spin. The stop is chosen against the grid that landed behind, the triggers
 * against the spin's grid as it stands when they are asked.
 */
#include "standin/slots/LayerReels.h"

#include "standin/core/Dice.h"
#include "standin/slots/Machine.h"

namespace standin {

ReelSet LayerReels::build(Machine& machine, const ReelMode& mode, const DataNode& shape, std::string key,
    const List<int>& columns, const List<const Trigger*>& triggers)
{
    DataNode grid = mode.grid;
    grid.remove("layers");
    grid["reels"] = columns.count();
    // The mode's own heights must go, so that the pushes below start a fresh list with one height
    // for each column named.
    grid.remove("rows");
    for (const int column : columns) {
        const auto& behind = mode.lineSet.shape.rows;
        grid["rows"].push(
            behind.hasIndex(column) ? behind[column] : shape["rows"].asInt(mode.lineSet.shape.tallestReel()));
    }
    ReelSet reels{std::move(key), GridShape(grid)};
    StripPlan plan(machine.stripRecipe(shape), machine.symbols);
    // A set that covers only some of the columns takes its triggers' symbols as the columns behind would.
    const GridShape& planned = columns.count() == mode.lineSet.shape.reelCount() ? reels.shape : mode.lineSet.shape;
    for (const Trigger* trigger : triggers)
        trigger->planStrips(plan, planned);
    // Seeded by the key, so that the same plan gives the same strips each time.
    Dice dice = Dice::seededBy(reels.key);
    for (const int column : columns)
        reels.strips.push_back(plan.build(column, dice));
    reels.publish(machine.gameData);
    // Publishing comes first, since the last entry is taken to be this set's.
    machine.gameData["reel_sets"].items().back()["pay_line_set"] = mode.lineSet.shape.lineSetKey();
    return reels;
}

int LayerReels::stopInFront(Spin& spin, const ReelSet& reels, int reel, int column)
{
    List<int> stops = reels.randomStops(spin.round.dice);
    for (const Trigger& trigger : spin.mode.triggers) {
        const bool isShownBehind = spin.landed.shows(column, trigger.symbol);
        if (trigger.isForced(spin)) {
            if (isShownBehind && reels.chanceOfShowing(reel, trigger.symbol) > 0)
                reels.stopOn(stops, reel, trigger.symbol, spin.round.dice);
        } else if (spin.isQuiet || !isShownBehind) {
            // On a quiet spin the symbol is kept out of view even where it shows behind.
            reels.stopOff(stops, reel, trigger.symbol, spin.round.dice);
        }
    }
    return stops[reel];
}

void LayerReels::triggerAgain(Spin& spin)
{
    spin.triggered.clear();
    for (const Trigger& trigger : spin.mode.triggers) {
        if (trigger.isHit(spin.grid))
            spin.triggered.push_back(&trigger);
    }
}

} // namespace standin
