#pragma once

#include "standin/core/Player.h"

/// What happens when a guest connects to a network.
namespace standin::AccountMerge {

/// Records that a device's account, shown by its token, has looked that one up. Only then may it be merged into it.
void allow(Player& guest, const std::string& qid);

/// Carries out the login form's "qid_to_upgrade", and grants the bonus for a first login with the social network.
void atLogin(Player& player, const DataNode& form);

/// The credits that a first login with the social network brings, which the client promises on every screen.
int64_t bonus(const Player& player);

/// Adds "merge_count" and "merge_max".
void describe(Player& player, DataNode& reply);

} // namespace standin::AccountMerge
