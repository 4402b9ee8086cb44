#pragma once

#include "economy/core/DefaultRuntimeValues.h"

#include <cstdint>

namespace economy {

/// Owns the virtual transactions from their beginning until the economy service has confirmed them.
// TODO(feature): transactions are not begun, queued or sent yet; only the two limits that the game config sets exist.
class EconomyTransactionManager {
public:
    static EconomyTransactionManager& GetInstance()
    {
        static EconomyTransactionManager manager;
        return manager;
    }

    void OverrideTransactionMaxBatchSize(int32_t batchSize) { transactionMaxBatchSize = batchSize; }
    void OverrideTransactionQueueSendTrigger(int32_t transactionQueueTrigger)
    {
        transactionQueueSendTrigger = transactionQueueTrigger;
    }
    int32_t TransactionMaxBatchSize() const { return transactionMaxBatchSize; }
    int32_t TransactionQueueSendTrigger() const { return transactionQueueSendTrigger; }

private:
    int32_t transactionMaxBatchSize = DefaultRuntimeValues::TRANSACTION_MAX_BATCH_SIZE;
    int32_t transactionQueueSendTrigger = DefaultRuntimeValues::TRANSACTION_QUEUE_SEND_TRIGGER;
};

} // namespace economy
