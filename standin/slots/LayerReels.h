#pragma once

#include "standin/slots/ReelSet.h"

namespace standin {

class Machine;
class ReelMode;
class Trigger;
struct Spin;

/// Reels that stand in front of some of a mode's columns, as a layered or sliding machine has them.
namespace LayerReels {

/// One strip for each column named, made like the strips of that column behind, so that the pays suit them too. The
/// set is added to the data file, and pays along the mode's lines.
/// Columns beyond the mode's are as tall as the shape's `rows`. The triggers lay their symbols on the strips first.
ReelSet build(Machine& machine, const ReelMode& mode, const DataNode& shape, std::string key, const List<int>& columns,
    const List<const Trigger*>& triggers = {});
/// Where a reel of the set stops in front of a column. A forced bonus shows where the reels behind were made to show
/// it, and no other bonus shows where the reels behind do not, so that the bonuses come as often as the mode expects.
int stopInFront(Spin& spin, const ReelSet& reels, int reel, int column);
/// Bonuses are won by what the player sees, once the layers are in place.
void triggerAgain(Spin& spin);

} // namespace LayerReels

} // namespace standin
