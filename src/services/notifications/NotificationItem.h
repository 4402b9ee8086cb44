#pragma once

#include "platform/base/OrderedMap.h"

#include <cstdint>
#include <string>

namespace casino {

/// One local notification, from the pause that plans it to the resume that reports it.
class NotificationItem {
public:
    /// The delay is in seconds from now; the text comes out on one line.
    NotificationItem(std::string subtype, std::string uniqueId, int64_t triggerTimeSeconds, std::string message);

    /// Hands the notification to the device. The counter is not used.
    void Queue(int counter = 0) const;

    std::string ToString() const;
    int androidNotifId() const { return _androidNotifId; }

    std::string subtype;
    /// Unix seconds.
    int64_t triggerTimeSeconds = 0;
    /// The delay as it was asked for.
    int64_t originalTriggerTimeSeconds = 0;
    std::string message;
    std::string uniqueId;
    platform::OrderedMap<std::string, std::string> userDataDict;

private:
    int _androidNotifId = 0;

    /// Never reset, so that no two notifications of a run share an id.
    static inline int androidUniqueId = 1;
};

} // namespace casino
