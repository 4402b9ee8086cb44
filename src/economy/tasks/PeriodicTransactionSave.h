#pragma once

#include "economy/tasks/PeriodicTask.h"

namespace economy {

/// Writes the virtual transactions and the account kept in memory to the device now and then.
class PeriodicTransactionSave : public PeriodicTask {
public:
    PeriodicTransactionSave();

protected:
    void TaskToRun() override;
};

} // namespace economy
