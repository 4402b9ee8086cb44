#pragma once

#include "core/Prelude.h"
#include "platform/base/Event.h"
#include "platform/scene/Component.h"
#include "sdk/json/JsonValue.h"

namespace casino {

/// Receives the notifications and launch data that the device sends to the scene object of its name.
class QorvexEngineCallbacks : public Component {
public:
    /// None when the text was not a JSON object.
    using Payload = std::optional<sdk::JsonObject>;

    static constexpr const char* GAME_OBJECT = "QorvexEngineCallbacks";
    static constexpr const char* LOCAL_NOTIFICATION = "ReceiveLocalNotification";
    static constexpr std::string_view BUNDLE_MARKER = "Bundle[{";
    static constexpr std::string_view PAYLOAD_MARKER = "payload=";

    static void describe(Description<QorvexEngineCallbacks>& type);

    /// The object that follows the payload marker, or else the whole text.
    static Payload DecodeJson(const std::string& text);
    /// Reads "Bundle[{a=1, b=2}]". Of a key that comes twice, the last value holds.
    static sdk::JsonObject DecodeBundle(const std::string& text);

    static inline Event<const Payload&> OnLocalNotificationReceived;
    static inline Event<const Payload&> OnPushNotificationReceived;

private:
    void ReceiveLocalNotification(std::string text);
    void ReceivePushNotification(std::string text);
    void ReceiveLaunchData(std::string text);
    void ReceiveIosFbLaunchUrl(std::string url);
    void HandleCallbacks(std::string json);
};

} // namespace casino
