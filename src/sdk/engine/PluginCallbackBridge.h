#pragma once

#include "platform/scene/Component.h"
#include "sdk/engine/PluginCallbackData.h"

#include <functional>

namespace sdk {

/// Routes the answers of the device's plug-ins to callbacks, by the id that went out with the request.
class PluginCallbackBridge : public platform::Component {
public:
    using DataCallback = std::function<void(const PluginCallbackData&)>;
    using ResultCallback = std::function<void(const PluginCallbackResult&)>;

    /// Where the plug-ins send to.
    static constexpr const char* objectName = "PluginCallbackBridge";
    static constexpr const char* entryPoint = "InvokeCallback";

    static void describe(platform::Description<PluginCallbackBridge>& type);
    static platform::Ref<PluginCallbackBridge> Instance();

    /// These give the callback's id.
    static std::string RegisterCallback(DataCallback callback, bool keepRegisteredOnCallback);
    static std::string RegisterResultCallback(ResultCallback callback, bool keepRegisteredOnCallback);
    static bool UnregisterCallback(const std::string& callbackId);

    /// Takes a JSON object of "callbackId", and "data" or "error".
    void InvokeCallback(std::string rawResponse);

protected:
    void onCreate() override { SetInstance(); }

private:
    struct PluginCallback {
        bool KeepRegisteredOnCallback;
        DataCallback Callback;
    };

    void SetInstance();

    int callbackIndex = 0;
    platform::OrderedMap<std::string, PluginCallback> callbacks;
};

} // namespace sdk
