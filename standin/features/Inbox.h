#pragma once

#include "standin/core/Prelude.h"

namespace standin {
class Machine;
class Player;
} // namespace standin

namespace standin::Inbox {

/// Leaves a gift in the player's inbox, where it waits until it is accepted, and tells the player's next reply of it.
/// The gift names its "type", "sender_qid" and "amount"; the inbox gives it its event id.
void deliver(Player& recipient, DataNode gift);

/// Whether the reply now being made sends the friend list. It is asked for once the game has loaded, and what names
/// friends waits for it, since the client knows nobody before.
bool sendsFriendList(Player& player);

/// Plays the machine's free spins that can be given, without paying them, and answers their outcome under the event
/// id as `playGiftedFreeSpins` sends it, with what they won in "credits". Refuses with `noSpins` when the machine
/// gives none.
DataNode dealGiftedFreeSpins(Player& player, Machine& machine, const DataNode& action, DataNode event,
    const std::string& noSpins, int64_t betMultiplier = 1);

/// Plays the machine's free spins that can be given, pays them, and sends their outcome under the event id, shaped as
/// a spin that won the bonus (a "bonus_game" of its own would make the client take the wrapper for the bonus).
/// Refuses with `noSpins` when the machine gives none. The outcome goes out as `eventType`, played at the bet
/// multiplier.
void playGiftedFreeSpins(Player& player, Machine& machine, const DataNode& action, DataNode event,
    const std::string& noSpins, const std::string& eventType = "slots_outcome", int64_t betMultiplier = 1);

} // namespace standin::Inbox
