/*
 * Runs actions at once on the thread that made the queue, stores those of other threads for the
 * next drain, and starts and stops named routines the same way.
 */
#include "sdk/engine/MainThreadQueue.h"

#include <atomic>

namespace sdk {

MainThreadQueue::MainThreadQueue(platform::Ref<platform::Component> script)
    : script(std::move(script))
{
}

void MainThreadQueue::Invoke(Action action)
{
    if (IsEngineThread())
        return action();

    const std::lock_guard lock(lockObj);
    if (!isClosed)
        writeQueue.push_back(std::move(action));
}

void MainThreadQueue::restartRoutine(const std::string& name, std::function<platform::Routine()> makeRoutine)
{
    Invoke([this, name, makeRoutine = std::move(makeRoutine)] {
        if (!script)
            return;
        script->stopRoutines(name);
        script->startRoutine(makeRoutine(), name);
    });
}

void MainThreadQueue::stopRoutine(const std::string& name)
{
    Invoke([this, name] {
        if (script)
            script->stopRoutines(name);
    });
}

std::string MainThreadQueue::newRoutineName()
{
    static std::atomic<uint64_t> count = 0;
    return "dispatched " + std::to_string(++count);
}

void MainThreadQueue::drain()
{
    // The lock covers only the swap, so other threads can post while the actions run; theirs wait
    // for the next drain.
    std::vector<Action> readQueue;
    {
        const std::lock_guard lock(lockObj);
        readQueue.swap(writeQueue);
    }
    for (const Action& action : readQueue) {
        // An action earlier in the batch may have closed the queue; the rest are then skipped.
        if (!isClosed)
            runGuarded("An action posted to the main thread", action);
    }
}

void MainThreadQueue::close()
{
    script.reset();

    // Declared before the lock, so the dropped actions and what they own are destroyed after the
    // mutex is released.
    std::vector<Action> dropped;
    const std::lock_guard lock(lockObj);
    isClosed = true;
    dropped.swap(writeQueue);
}

void MainThreadQueue::destroyScript()
{
    if (script)
        platform::destroyNow(script->sceneObject());
}

} // namespace sdk
