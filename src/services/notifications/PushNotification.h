#pragma once

#include "sdk/json/JsonValue.h"

namespace casino {

/// The content of one push to another player's devices.
struct PushNotification {
    /// The body's own fields: locale, template id, params. They become the top level of the request.
    sdk::JsonObject message;
    bool sandbox = false;
    sdk::StringMap appData;
    std::string badgeCount;
    std::string sound;
    sdk::StringMap vars;
    /// Not written into the request.
    std::string platform;

    /// The same platform object goes under both "ios" and "android".
    sdk::JsonObject ToDictionary() const;
};

namespace PushNotificationKeys {
constexpr const char* message = "message";
constexpr const char* sandbox = "sandbox";
constexpr const char* appData = "appData";
constexpr const char* badgeCount = "badgeCount";
constexpr const char* sound = "sound";
constexpr const char* vars = "vars";
constexpr const char* ios = "ios";
constexpr const char* android = "android";
} // namespace PushNotificationKeys

} // namespace casino
