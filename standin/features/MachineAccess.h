#pragma once

#include "standin/core/Player.h"

#include <optional>

namespace standin {

class MachineRecord;

/// What a player may do on a machine, by the rules that the client's lobby follows: whether it is open to them, and
/// the bets that its wager set offers at their level.
namespace MachineAccess {

/// Why the player may not spin the machine, or nothing when they may.
std::optional<std::string> whyClosed(const Player& player, const MachineRecord& record);
/// The smallest bet that plays for the machine's special prize, the one figure of its wager set that the client's
/// lobby shows as its qualifying bet: a VIP machine's VIP progressive minimum, a multi-progressive machine's (three
/// jackpots), a progressive machine's, a big slice's or a mystery gift's; 0 for a machine with none of them.
int64_t qualifyingBet(const World& world, const MachineRecord& record);
/// Lowest first. A wager set's bet unlocks at its own required level, else at that of the global ladder.
List<int64_t> allowedWagers(const Player& player, const MachineRecord& record);
/// Whether the main lobby shows the machine among those that a player's pick may open: any of its machines that is not
/// still to come, and none of the VIP room's, the early-access one or one of another room.
bool isOfferedByMainLobby(const World& world, const std::string& key);

} // namespace MachineAccess

} // namespace standin
