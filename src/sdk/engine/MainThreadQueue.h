#pragma once

#include "platform/scene/Component.h"
#include "sdk/util/Action.h"

#include <mutex>
#include <thread>

namespace sdk {

/// The way from any thread to the dispatcher's scene component, whose own handles belong to the main thread.
class MainThreadQueue {
public:
    explicit MainThreadQueue(platform::Ref<platform::Component> script);

    /// At once on the main thread, otherwise in the next frame. After close() other threads' actions are dropped.
    void Invoke(Action action);

    /// Posts the start of a routine on the component, in place of the one that runs under that name.
    void restartRoutine(const std::string& name, std::function<platform::Routine()> makeRoutine);
    void stopRoutine(const std::string& name);
    static std::string newRoutineName();

    /// These are for the main thread.
    void drain();
    void close();
    void destroyScript();

private:
    bool IsEngineThread() const { return std::this_thread::get_id() == engineThread; }

    const std::thread::id engineThread = std::this_thread::get_id();
    platform::Ref<platform::Component> script;
    std::mutex lockObj;
    std::vector<Action> writeQueue;
    bool isClosed = false;
};

} // namespace sdk
