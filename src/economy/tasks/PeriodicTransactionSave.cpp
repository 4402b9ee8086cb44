#include "economy/tasks/PeriodicTransactionSave.h"

#include "economy/core/DefaultRuntimeValues.h"
#include "economy/storage/LocalStorage.h"
#include "platform/templates/Description.h"

namespace economy {

REGISTER_COMPONENT(PeriodicTransactionSave, PeriodicTask);

PeriodicTransactionSave::PeriodicTransactionSave()
    : PeriodicTask("economy::PeriodicTransactionSave", DefaultRuntimeValues::PERIODIC_TRANSACTION_SAVE_INTERVAL)
{
}

void PeriodicTransactionSave::TaskToRun()
{
    LocalStorageFactory::GetInstance().SaveTransactionsToDisk();
}

} // namespace economy
