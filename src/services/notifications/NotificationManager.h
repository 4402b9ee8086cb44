#pragma once

#include "core/Prelude.h"

namespace casino {

/// Registers for push notifications and plans local ones.
class NotificationManager {
public:
    // TODO(notifications): register the device. Until then these members answer as an inactive feature would.
    static void DeRegisterFromPN() {}
    static inline bool RegisteredForPushNotifications = false;
    static inline bool RegisterPNAttempted = false;
};

} // namespace casino
