#include "platform/device/DeviceBridge.h"

#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/System.h"
#include "platform/engine/Time.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"

#include <utility>

namespace platform {

namespace {

class DeviceMessages : public System {
public:
    struct Message {
        double dueAt;
        Delegate<void()> deliver;
    };

    void beginFrame() override
    {
        for (const Message& message : std::exchange(waiting, {})) {
            if (message.dueAt > Time::preciseRealTime())
                waiting.push_back(message);
            else
                guarded("DeviceBridge", message.deliver);
        }
    }

    List<Message> waiting;
};

List<void (*)()> serviceResets;

void resetDeviceServices()
{
    for (const auto reset : serviceResets)
        reset();
}

} // namespace

REGISTER_SYSTEM(DeviceMessages);
REGISTER_SHUTDOWN(resetDeviceServices);

void DeviceBridge::post(Delegate<void()> answer, double delay)
{
    Engine::system<DeviceMessages>().waiting.push_back({Time::preciseRealTime() + delay, std::move(answer)});
}

void DeviceBridge::sendMessage(std::string objectName, std::string method, std::string text)
{
    post([objectName, method, text] {
        const Ref<SceneObject> receiver = Scenes::find(objectName);
        if (!receiver || !receiver->sendMessage(method, text))
            logWarning(formatText("No object \"{0}\" takes the device's message {1}", objectName, method));
    });
}

bool DeviceBridge::resetAtShutdown(void (*reset)())
{
    serviceResets.push_back(reset);
    return true;
}

} // namespace platform
