#pragma once

#include "standin/core/Prelude.h"

namespace standin {
class Player;
} // namespace standin

/// Charms that the player holds and the one that runs, for the features whose numbers a running charm changes.
namespace standin::Charms {

/// The running charm's "modify_by" when it is of this base type, else `otherwise`.
int activeModifyBy(const Player& player, std::string_view baseType, int otherwise);
/// Whether a charm of this base type runs for the player now.
bool isActive(const Player& player, std::string_view baseType);
/// How many more credit gifts, or gifted bonus games, the running charm lets the player accept today.
int64_t extraAccepts(const Player& player, std::string_view kind);
/// Starts a charm that a friend sent, as the player accepts it from the inbox; false, and the client told, when
/// another charm runs or this one may not run yet.
bool activateGift(Player& player, const DataNode& gift);
/// Keeps a charm that a friend sent among those the player holds.
void keepGift(Player& player, const DataNode& gift);
/// Whether the server's tables hold a charm of this key.
bool isCharm(const Player& player, const std::string& key);

/// Whether the player may still send a charm to a friend today, within the daily limit.
bool canSendCharm(const Player& player);
/// Counts a charm sent to a friend; false beyond the day's limit.
bool countCharmSent(Player& player);

} // namespace standin::Charms
