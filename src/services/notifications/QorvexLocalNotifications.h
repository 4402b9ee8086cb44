#pragma once

#include "sdk/json/JsonValue.h"

namespace casino {

/// One planned notification as the device's notification centre takes it.
struct UILocalNotification {
    /// Unix seconds, in decimal.
    std::string firedateunixts;
    std::string timezone;
    std::string repeatInterval;
    std::string repeatCalendar;
    std::string alertBody;
    std::string alertTitle;
    std::string alertAction;
    bool hasAction = false;
    /// The name of the icon's resource.
    std::string alertLaunchImage;
    std::string applicationIconBadgeNumber;
    std::string soundName;
    std::string ticker;
    std::string id;
    sdk::StringMap userInfo;

    /// "hasAction" always; the other fields that the device reads only when they are set.
    sdk::JsonObject ToDictionary() const;
    std::string ToJson() const;
};

/// The JSON key of each field of a local notification, which is the field's own name.
namespace LocalNotificationKeys {
constexpr const char* firedateunixts = "firedateunixts";
constexpr const char* timezone = "timezone";
constexpr const char* repeatInterval = "repeatInterval";
constexpr const char* repeatCalendar = "repeatCalendar";
constexpr const char* alertBody = "alertBody";
constexpr const char* alertTitle = "alertTitle";
constexpr const char* alertAction = "alertAction";
constexpr const char* hasAction = "hasAction";
constexpr const char* alertLaunchImage = "alertLaunchImage";
constexpr const char* applicationIconBadgeNumber = "applicationIconBadgeNumber";
constexpr const char* soundName = "soundName";
constexpr const char* ticker = "ticker";
constexpr const char* userInfo = "userInfo";
constexpr const char* id = "id";
} // namespace LocalNotificationKeys

/// Hands planned notifications to the device, and takes them back.
class QorvexLocalNotifications {
public:
    static void QueueNotification(const UILocalNotification& notification);
    /// Removes the notifications that the device shows.
    static void ClearNotifications();
    /// Cancels the ones that it has not shown yet.
    static void CancelAllLocalNotifications();
    static void ScheduleNotifications();
    static void DonotDisturb(const std::string& startTime, const std::string& endTime);
};

} // namespace casino
