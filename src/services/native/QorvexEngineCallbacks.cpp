/*
 * Turns text messages from the device into events, log lines or calls to the callback helper. The
 * two notification handlers log the text and pass it to announce(), which decodes it with
 * DecodeJson() and raises the matching static event. Launch data and launch URLs are only logged.
 */
#include "services/native/QorvexEngineCallbacks.h"

#include "platform/base/Reset.h"
#include "platform/base/Strings.h"
#include "platform/templates/Description.h"
#include "sdk/json/Json.h"
#include "services/notifications/QorvexCallbackHelper.h"

namespace casino {

namespace {

using Payload = QorvexEngineCallbacks::Payload;

void dropNotificationHandlers()
{
    // The events are static and outlive any component, so their handlers are dropped at shutdown
    // and do not carry over to a later engine in the same process.
    QorvexEngineCallbacks::OnLocalNotificationReceived = {};
    QorvexEngineCallbacks::OnPushNotificationReceived = {};
}

// Cuts the JSON object out of surrounding text by counting braces from the marker on: 'x
// payload={"a":{}} y' gives '{"a":{}}', as the depth goes 1, 2, 1, 0.
std::string payloadOf(const std::string& text)
{
    const size_t marker = text.find(QorvexEngineCallbacks::PAYLOAD_MARKER);
    const size_t start = marker + QorvexEngineCallbacks::PAYLOAD_MARKER.size();
    // The marker test must come first, since start means nothing without a marker. A marker at the
    // very end is fine, as text[size()] reads as a null character.
    if (marker == std::string::npos || text[start] != '{')
        return text;

    int depth = 0;
    for (size_t i = start; i < text.size(); ++i) {
        if (text[i] == '{')
            ++depth;
        else if (text[i] == '}' && --depth == 0)
            return text.substr(start, i + 1 - start);
    }
    return text;
}

void announce(Event<const Payload&>& event, const std::string& text)
{
    // The handlers run inside the try too, so a std::exception from one of them is logged here as
    // well. Text that fails to parse raises no event, while valid JSON that is not an object
    // raises it with an empty payload.
    try {
        event(QorvexEngineCallbacks::DecodeJson(text));
    } catch (const std::exception& exception) {
        logWarning(std::string("QorvexEngineCallbacks> message not Json decodable, exception : ") + exception.what());
    }
}

} // namespace

REGISTER_COMPONENT(QorvexEngineCallbacks, Component);
REGISTER_SHUTDOWN(dropNotificationHandlers);

void QorvexEngineCallbacks::describe(Description<QorvexEngineCallbacks>& type)
{
    type.method(LOCAL_NOTIFICATION, &QorvexEngineCallbacks::ReceiveLocalNotification)
        .method("ReceivePushNotification", &QorvexEngineCallbacks::ReceivePushNotification)
        .method("ReceiveLaunchData", &QorvexEngineCallbacks::ReceiveLaunchData)
        .method("ReceiveIosFbLaunchUrl", &QorvexEngineCallbacks::ReceiveIosFbLaunchUrl)
        .method("HandleCallbacks", &QorvexEngineCallbacks::HandleCallbacks);
}

Payload QorvexEngineCallbacks::DecodeJson(const std::string& text)
{
    // The object pointer refers into this value, so the value has to live until the payload is
    // copied from it.
    const sdk::JsonValue value = sdk::Json::Deserialize(payloadOf(text));
    const sdk::JsonObject* object = value.as<sdk::JsonObject>();
    return object ? Payload(*object) : std::nullopt;
}

sdk::JsonObject QorvexEngineCallbacks::DecodeBundle(const std::string& text)
{
    // "Bundle[{a=1, b=2}]" becomes "a=1, b=2" and then the items "a", "1", " b", "2"; the trim
    // below removes the blank before b. Keys and values must not contain '=' or ',' themselves.
    const List<std::string> items = splitAny(trimEnd(replaceAll(trim(text), BUNDLE_MARKER, ""), "]}"), "=,");
    sdk::JsonObject bundle;
    // Items are read in pairs, and a last key without a value is left out.
    for (int i = 0; i + 1 < items.count(); i += 2)
        bundle.set(trim(items[i]), trim(items[i + 1]));
    return bundle;
}

void QorvexEngineCallbacks::ReceiveLocalNotification(std::string text)
{
    logInfo("QorvexEngineCallbacks> Received LN: " + text);
    announce(OnLocalNotificationReceived, text);
}

void QorvexEngineCallbacks::ReceivePushNotification(std::string text)
{
    logInfo("QorvexEngineCallbacks> Received PN payload: " + text);
    announce(OnPushNotificationReceived, text);
}

void QorvexEngineCallbacks::ReceiveLaunchData(std::string text)
{
    logInfo("QorvexEngineCallbacks> ReceiveLaunchData: " + text);
}

void QorvexEngineCallbacks::ReceiveIosFbLaunchUrl(std::string url)
{
    logInfo("QorvexEngineCallbacks> ReceiveIosFbLaunchUrl: " + url);
}

void QorvexEngineCallbacks::HandleCallbacks(std::string json)
{
    QorvexCallbackHelper::HandleCallbacks(json);
}

} // namespace casino
