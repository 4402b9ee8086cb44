#pragma once

#include "economy/core/DefaultRuntimeValues.h"
#include "economy/tasks/PeriodicTask.h"

namespace economy {

/// Sends the stored purchases and virtual transactions that wait for the economy service.
// TODO(feature): it sends nothing yet.
class PeriodicTransactionSender : public PeriodicTask {
public:
    PeriodicTransactionSender()
        : PeriodicTask(DefaultRuntimeValues::PERIODIC_TRANSACTION_SENDER_INTERVAL)
    {
    }
};

} // namespace economy
