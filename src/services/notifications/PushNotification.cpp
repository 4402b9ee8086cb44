#include "services/notifications/PushNotification.h"

namespace casino {

sdk::JsonObject PushNotification::ToDictionary() const
{
    namespace Keys = PushNotificationKeys;
    sdk::JsonObject body = message;
    sdk::JsonObject platformObject;
    platformObject.set(Keys::sandbox, sandbox);
    if (!badgeCount.empty())
        platformObject.set(Keys::badgeCount, badgeCount);
    if (!sound.empty())
        platformObject.set(Keys::sound, sound);
    if (!appData.empty())
        platformObject.set(Keys::appData, appData);
    body.set(Keys::ios, platformObject);
    body.set(Keys::android, platformObject);
    if (!vars.empty())
        body.set(Keys::vars, vars);
    return body;
}

} // namespace casino
