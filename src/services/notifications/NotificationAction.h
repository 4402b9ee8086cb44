#pragma once

#include "core/Prelude.h"

namespace casino {

/// Sends push notifications to the player's friends.
class NotificationAction {
public:
    // TODO(notifications): tell the friends.
    static void sendJackpotNotifications(const std::string& gameName) {}
};

} // namespace casino
