#pragma once

#include "economy/tasks/PeriodicTask.h"

namespace economy {

/// Moves the stored real-money purchases on to their next step, then sends the queued virtual transactions.
class PeriodicTransactionSender : public PeriodicTask {
public:
    PeriodicTransactionSender();

    /// Outside developer mode, never more often than once a minute.
    void ResetInterval(int64_t interval) override;

    /// Every processed purchase is offered to the host again; at most one pending, one finished and one failed
    /// purchase is taken a step further.
    void ProcessRealMoneyTransactions();
    void ProcessVirtualTransactions();

protected:
    void TaskToRun() override;
};

} // namespace economy
