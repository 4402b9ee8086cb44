#pragma once

#include "standin/core/Player.h"

namespace standin {

class MachineRecord;

/// What a player may do on a machine, by the rules that the client follows: the bets that its wager set offers at
/// their level.
namespace MachineAccess {

/// Lowest first. A wager set's bet unlocks at its own required level, else at that of the global ladder.
List<int64_t> allowedWagers(const Player& player, const MachineRecord& record);

} // namespace MachineAccess

} // namespace standin
