#pragma once

#include "sdk/threads/ThreadedDispatcher.h"

#include <thread>

namespace sdk {

/// A dispatcher with a worker thread of its own. Other threads block in Invoke while `maxCapacity` jobs wait.
class SingleThreadDispatcher : public ThreadedDispatcher {
public:
    explicit SingleThreadDispatcher(int maxCapacity);
    ~SingleThreadDispatcher() override;

    void Invoke(Action action) override;

    /// The number of jobs that the worker has not taken yet.
    int Count() const;

    /// Ends the thread after its current batch. Jobs that still wait are dropped.
    void Dispose() override;
    void WaitToFinish();

private:
    struct Queue;

    std::shared_ptr<Queue> queue;
    std::thread thread;
};

} // namespace sdk
