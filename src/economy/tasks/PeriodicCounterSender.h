#pragma once

#include "economy/tasks/PeriodicTask.h"

namespace economy {

/// Sends the game's daily counters to the economy service; what a failed send leaves goes out with the next cycle.
class PeriodicCounterSender : public PeriodicTask {
public:
    class StoreCounterRemoteRequestListener;

    PeriodicCounterSender();

    /// Outside developer mode a negative interval turns the task off, and a shorter one becomes three minutes.
    void ResetInterval(int64_t interval) override;

protected:
    void TaskToRun() override;
};

} // namespace economy
