#pragma once

#include "platform/base/DataNode.h"
#include "platform/device/DeviceBridge.h"

namespace platform {

/// The device's notification centre: planned and shown notifications, the push registration and the icon's badge.
class Notifications {
public:
    static Notifications& current() { return DeviceBridge::service<Notifications>(); }

    /// Takes a JSON record whose "firedateunixts" is the time in Unix seconds, as text.
    void plan(const std::string& record);

    void cancelPending() { pending.clear(); }
    void clearShown() { shown.clear(); }

    /// Moves the notifications whose time has come from `pending` to `shown`.
    void showDue();

    /// Sends "callbackKey" to a scene object, with "response" ("deviceToken", "transport") or "responseError".
    void registerForPush(const std::string& senderId, const std::string& transport, const std::string& callbackKey,
        std::string objectName, std::string method) const;

    /// The number on the app's icon; clearing it hides it.
    void setBadge(int count) { badge = count; }
    void clearBadge() { badge = 0; }

    ServiceOutcome outcome = ServiceOutcome::Succeed;
    /// The user's switch in the device's own settings.
    bool areAllowed = true;
    int badge = 0;
    List<DataNode> pending;
    List<DataNode> shown;
};

} // namespace platform
