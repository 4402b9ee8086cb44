#pragma once

#include "sdk/threads/ThreadedDispatcher.h"

#include <deque>
#include <thread>

namespace sdk {

/// A dispatcher whose jobs are run by whoever calls ProcessQueue.
class ManualThreadDispatcher : public ThreadedDispatcher {
public:
    /// With `invokeOnThisThread`, jobs from the creating thread run at once; without it, every job is queued.
    explicit ManualThreadDispatcher(bool invokeOnThisThread);

    void Invoke(Action action) override;
    void Dispose() override {}

    /// Runs jobs until none is left, those queued on the way included.
    void ProcessQueue();

private:
    Action takeNext();

    const std::thread::id owner;
    std::mutex mutex;
    std::deque<Action> queuedActions;
};

} // namespace sdk
