#pragma once

#include "sdk/threads/IThreadDispatcher.h"

#include <mutex>

namespace sdk {

class ThreadedTimer;

/// The base of the dispatchers whose timers and heart beats run on timer threads. Make them with std::make_shared.
class ThreadedDispatcher : public IThreadDispatcher, public std::enable_shared_from_this<ThreadedDispatcher> {
public:
    std::shared_ptr<ITimer> StartTimer(float delaySeconds, Action action) override;
    std::shared_ptr<IHeartBeat> GenerateHeartBeat() override;

private:
    std::mutex timersMutex;

    /// Keeps the armed timers that their callers let go of.
    std::vector<std::shared_ptr<ThreadedTimer>> timers;
};

} // namespace sdk
