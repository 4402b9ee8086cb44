#include "services/notifications/QorvexLocalNotifications.h"

#include "core/Prelude.h"
#include "platform/device/Notifications.h"
#include "sdk/json/Json.h"

namespace casino {

sdk::JsonObject UILocalNotification::ToDictionary() const
{
    namespace Keys = LocalNotificationKeys;
    sdk::JsonObject record;
    record.set(Keys::hasAction, hasAction ? "True" : "False");
    const auto setIfAny = [&record](const char* key, const std::string& value) {
        if (!value.empty())
            record.set(key, value);
    };
    setIfAny(Keys::firedateunixts, firedateunixts);
    setIfAny(Keys::alertBody, alertBody);
    setIfAny(Keys::alertLaunchImage, alertLaunchImage);
    setIfAny(Keys::soundName, soundName);
    if (!userInfo.empty())
        record.set(Keys::userInfo, userInfo);
    setIfAny(Keys::alertTitle, alertTitle);
    setIfAny(Keys::ticker, ticker);
    setIfAny(Keys::id, id);
    return record;
}

std::string UILocalNotification::ToJson() const
{
    return sdk::Json::Serialize(ToDictionary());
}

void QorvexLocalNotifications::QueueNotification(const UILocalNotification& notification)
{
    platform::Notifications::current().plan(notification.ToJson());
}

void QorvexLocalNotifications::ClearNotifications()
{
    platform::Notifications::current().clearShown();
}

void QorvexLocalNotifications::CancelAllLocalNotifications()
{
    platform::Notifications::current().cancelPending();
}

void QorvexLocalNotifications::ScheduleNotifications()
{
    logInfo("_ScheduleNotifications not available for Android");
}

void QorvexLocalNotifications::DonotDisturb(const std::string& startTime, const std::string& endTime)
{
    logInfo("_DonotDisturb not available for Android");
}

} // namespace casino
