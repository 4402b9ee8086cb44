#pragma once

#include "standin/core/Prelude.h"

namespace standin {
class Player;
}

namespace standin::Inbox {

/// Leaves a gift in the player's inbox, where it waits until it is accepted, and tells the player's next reply of it.
/// The gift names its "type", "sender_qid" and "amount"; the inbox gives it its event id.
void deliver(Player& recipient, DataNode gift);

} // namespace standin::Inbox
