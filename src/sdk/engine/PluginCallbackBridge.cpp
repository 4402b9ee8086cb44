/*
 * Keeps a table of callbacks by id and calls the matching one when a plug-in's JSON answer
 * arrives. Registering makes the lasting bridge if there is none and gives out the id, which the
 * answer has to carry back. The answer comes in through the scene object's name and the described
 * entry point. Unless registered to stay, an entry is gone after its first answer.
 */
#include "sdk/engine/PluginCallbackBridge.h"

#include "platform/templates/Description.h"
#include "sdk/engine/LastingObject.h"
#include "sdk/json/CollectionsUtil.h"
#include "sdk/json/Json.h"
#include "sdk/logging/Logger.h"

namespace sdk {

namespace {

using BridgeLog = Log<PluginCallbackBridge>;

/// Tests false once that bridge is destroyed, and is untouched by the end of a surplus one.
platform::Ref<PluginCallbackBridge> instance;

/// A bare text is how tokens arrive, so it stays out of the log.
std::string loggable(const JsonValue& data)
{
    return data.as<std::string>() ? "***" : data.ToString();
}

} // namespace

REGISTER_COMPONENT(PluginCallbackBridge, platform::Component);

void PluginCallbackBridge::describe(platform::Description<PluginCallbackBridge>& type)
{
    type.method(entryPoint, &PluginCallbackBridge::InvokeCallback);
}

platform::Ref<PluginCallbackBridge> PluginCallbackBridge::Instance()
{
    // SetInstance may already have run from onCreate; the second call then finds this bridge in
    // place and changes nothing.
    if (!instance)
        createLastingObject(objectName)->addComponent<PluginCallbackBridge>()->SetInstance();
    return instance;
}

void PluginCallbackBridge::SetInstance()
{
    if (!instance) {
        instance = this;
        // Covers a bridge that was not made by Instance and may sit on an object of another name,
        // where the plug-ins would not find it.
        sceneObject()->setName(objectName);
    } else if (instance.get() != this) {
        BridgeLog::Warn("There should only be one instance of PluginCallbackBridge. Removing this one.");
        destroy(sceneObject());
    }
}

std::string PluginCallbackBridge::RegisterCallback(DataCallback callback, bool keepRegisteredOnCallback)
{
    // The count starts at 1 and belongs to the bridge, as the table does, so both start over with
    // a new bridge.
    const std::string id = toText(++Instance()->callbackIndex);
    Instance()->callbacks.add(id, {keepRegisteredOnCallback, std::move(callback)});
    return id;
}

std::string PluginCallbackBridge::RegisterResultCallback(ResultCallback callback, bool keepRegisteredOnCallback)
{
    const auto asTexts = [callback = std::move(callback)](const PluginCallbackData& answer) {
        callback(PluginCallbackResult(answer.CallbackId, answer.DataAsString(), answer.ErrorAsString()));
    };
    return RegisterCallback(asTexts, keepRegisteredOnCallback);
}

bool PluginCallbackBridge::UnregisterCallback(const std::string& callbackId)
{
    if (Instance()->callbacks.remove(callbackId))
        return true;
    BridgeLog::Warn("The callback identified by {0} was not found. Did not remove anything.", callbackId);
    return false;
}

void PluginCallbackBridge::InvokeCallback(std::string rawResponse)
{
    const std::optional<JsonObject> message = Json::tryDeserializeObject(rawResponse);
    if (!message)
        return BridgeLog::Error("Could not deserialize to JSON.");
    const std::string id = CollectionsUtil::GetString(*message, "callbackId");
    if (id.empty())
        return BridgeLog::Error("CallbackId was null.");

    const JsonValue data = message->valueOr("data");
    const JsonValue error = message->valueOr("error");
    if (!callbacks.contains(id)) {
        return BridgeLog::Warn("Callback with ID {0} cannot be found. This may have been unregistered purposely, but "
                               "notifying just in case not. Called with data: {1}, error: {2}",
            id, loggable(data), error);
    }

    // A copy, because the removal destroys the entry and the callback may itself change the table.
    // A one-time entry is gone before its callback runs, so a repeated answer ends in the warning
    // above.
    const PluginCallback entry = callbacks.at(id);
    if (!entry.KeepRegisteredOnCallback)
        callbacks.remove(id);
    entry.Callback(PluginCallbackData(id, data, error));
}

} // namespace sdk
