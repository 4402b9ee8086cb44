#pragma once

#include "economy/core/DefaultRuntimeValues.h"
#include "economy/tasks/PeriodicTask.h"

namespace economy {

/// Saves the transactions that wait for the service to the device.
// TODO(feature): it does nothing yet.
class PeriodicTransactionSave : public PeriodicTask {
public:
    PeriodicTransactionSave()
        : PeriodicTask(DefaultRuntimeValues::PERIODIC_TRANSACTION_SAVE_INTERVAL)
    {
    }
};

} // namespace economy
