#pragma once

#include "standin/core/Prelude.h"

namespace standin {
class Player;
} // namespace standin

namespace standin::Invites {

/// Notes a credit send that named a friend who does not play: that is how the game invites one.
void noteInvited(Player& player, const std::string& friendId);

} // namespace standin::Invites
