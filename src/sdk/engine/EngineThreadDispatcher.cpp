/*
 * Puts a scene component behind the dispatcher and lets it do the work on the main thread. The
 * component makes the queue and drains it every frame. The dispatcher, timers and heart beats keep
 * only that queue, through which they start and stop named routines on the component. Destroying
 * the component closes the queue they share.
 */
#include "sdk/engine/EngineThreadDispatcher.h"

#include "platform/templates/Description.h"
#include "sdk/engine/LastingObject.h"
#include "sdk/engine/MainThreadQueue.h"

namespace sdk {

namespace {

/// Drains the queue once a frame, and hosts the routines of the timers and heart beats.
class EngineThreadDispatcherScript : public platform::Component {
public:
    std::shared_ptr<MainThreadQueue> queue;

private:
    void onCreate() override { queue = std::make_shared<MainThreadQueue>(this); }
    void update() override { queue->drain(); }
    void onDestroy() override { queue->close(); }
};

class EngineTimer : public ITimer {
public:
    EngineTimer(float delaySeconds, Action action, std::shared_ptr<MainThreadQueue> queue)
        : action(std::move(action))
        , queue(std::move(queue))
    {
        EngineTimer::RestartWithTime(delaySeconds);
    }

    void Cancel() override { queue->stopRoutine(routineName); }

    void RestartWithTime(float newTime) override
    {
        // The routine gets its own copy of the action, so a timer that is let go without Cancel
        // still fires. A restart replaces the running wait: a 2 second timer restarted with 5
        // after 1 second fires about 6 seconds after its first start.
        queue->restartRoutine(routineName, [newTime, action = action] { return runAfter(newTime, action); });
    }

private:
    static platform::Routine runAfter(float delay, Action action)
    {
        co_yield platform::WaitSeconds{delay};
        action();
    }

    const Action action;
    const std::shared_ptr<MainThreadQueue> queue;
    const std::string routineName = MainThreadQueue::newRoutineName();
};

class EngineHeartBeat : public IHeartBeat, public std::enable_shared_from_this<EngineHeartBeat> {
public:
    explicit EngineHeartBeat(std::shared_ptr<MainThreadQueue> queue)
        : queue(std::move(queue))
    {
    }

    // Kept out of the constructor because weak_from_this is empty until a shared pointer owns the
    // object.
    void start()
    {
        queue->restartRoutine(routineName, [weak = weak_from_this()] { return beatEveryFrame(weak); });
    }

    void Dispose() override { queue->stopRoutine(routineName); }

private:
    static platform::Routine beatEveryFrame(std::weak_ptr<EngineHeartBeat> weak)
    {
        while (!weak.expired()) {
            // The strong reference ends before the yield, so the loop does not keep the heart beat
            // alive while it waits.
            if (const auto self = weak.lock())
                runGuarded("A heart beat handler", [&] { self->HeartBeat.raise(); });
            co_yield platform::endOfFrame;
        }
    }

    const std::shared_ptr<MainThreadQueue> queue;
    const std::string routineName = MainThreadQueue::newRoutineName();
};

} // namespace

REGISTER_COMPONENT(EngineThreadDispatcherScript, platform::Component);

// The queue is read right after the component is added, so onCreate must have made it by then.
EngineThreadDispatcher::EngineThreadDispatcher()
    : queue(createLastingObject("Engine Thread Dispatcher")->addComponent<EngineThreadDispatcherScript>()->queue)
{
}

EngineThreadDispatcher::~EngineThreadDispatcher()
{
    EngineThreadDispatcher::Dispose();
}

void EngineThreadDispatcher::Invoke(Action action)
{
    queue->Invoke(std::move(action));
}

std::shared_ptr<ITimer> EngineThreadDispatcher::StartTimer(float delaySeconds, Action action)
{
    return std::make_shared<EngineTimer>(delaySeconds, std::move(action), queue);
}

std::shared_ptr<IHeartBeat> EngineThreadDispatcher::GenerateHeartBeat()
{
    const auto heartBeat = std::make_shared<EngineHeartBeat>(queue);
    heartBeat->start();
    return heartBeat;
}

void EngineThreadDispatcher::Dispose()
{
    // The action holds its own share of the queue, because the destructor comes through here too
    // and an action from another thread runs only in a later drain.
    queue->Invoke([queue = queue] { queue->destroyScript(); });
}

} // namespace sdk
