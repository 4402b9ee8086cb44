#pragma once

#include "sdk/threads/IThreadDispatcher.h"

namespace sdk {

class TimerThread;

/// A heart beat whose ticks come from a timer thread and are posted to a dispatcher.
class TimerHeartBeat : public IHeartBeat {
public:
    static std::shared_ptr<TimerHeartBeat> create(
        std::weak_ptr<IThreadDispatcher> threadDispatcher, float delaySeconds);

    TimerHeartBeat();
    ~TimerHeartBeat() override;

    void Dispose() override;

private:
    std::unique_ptr<TimerThread> timer;
};

} // namespace sdk
