#pragma once

#include "sdk/util/Action.h"

#include <memory>
#include <thread>

namespace sdk {

/// A thread that runs an action after an interval of real time, once or repeatedly.
class TimerThread {
public:
    enum class Mode { Once, Repeating };

    TimerThread(Mode mode, Action action);
    ~TimerThread();

    /// Starts the interval anew. Throws an ArgumentException for less than a millisecond.
    void arm(float seconds);
    void disarm();

    /// Neither armed nor running its action.
    bool isIdle() const;

private:
    struct State;

    std::shared_ptr<State> state;
    std::thread thread;
};

} // namespace sdk
