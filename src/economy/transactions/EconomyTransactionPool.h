#pragma once

#include "economy/core/DictionaryUtils.h"
#include "economy/transactions/EconomyTransaction.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace economy {

/// Reuses the engine's transaction objects rather than making one for each virtual transaction. The stack only grows.
class EconomyTransactionPool {
public:
    static constexpr const char* LOG_TAG = "ECONOMY_TRANSACTION_POOL";

    static int32_t Size();
    /// The most recently returned object, or a new one, reset for the transaction.
    static std::shared_ptr<EconomyTransaction> NewEconomyTransaction(Text transactionIdentifier = std::nullopt);
    /// Keeps the object for later, once.
    static void Recycle(const std::shared_ptr<EconomyTransaction>& transaction);

private:
    static std::vector<std::shared_ptr<EconomyTransaction>>& transactionPool();
    static std::mutex transactionPoolLock;
};

} // namespace economy
