#pragma once

#include "standin/core/Prelude.h"

namespace standin {
class Player;
} // namespace standin

/// The gifts and requests that the player sends to friends.
namespace standin::Gifts {

/// Whether a gift or request of this type ("send_credits", "send_gift_bonus", "ask_for_credits", "send_charm") went
/// from the player to the friend today. A friend gets one of each kind a day.
bool wasSentToday(Player& player, const std::string& giftType, const std::string& friendQid);

} // namespace standin::Gifts
