/*
 * Keeps used transaction objects on a mutex-guarded stack: Recycle pushes them, and
 * NewEconomyTransaction pops the latest, or makes a new one when the stack is empty, and hands it
 * out reset.
 */
#include "economy/transactions/EconomyTransactionPool.h"

#include <algorithm>

namespace economy {

std::mutex EconomyTransactionPool::transactionPoolLock;

// Callers must hold transactionPoolLock while they use the reference.
std::vector<std::shared_ptr<EconomyTransaction>>& EconomyTransactionPool::transactionPool()
{
    static std::vector<std::shared_ptr<EconomyTransaction>> pool;
    return pool;
}

int32_t EconomyTransactionPool::Size()
{
    std::lock_guard lock(transactionPoolLock);
    return static_cast<int32_t>(transactionPool().size());
}

std::shared_ptr<EconomyTransaction> EconomyTransactionPool::NewEconomyTransaction(Text transactionIdentifier)
{
    std::shared_ptr<EconomyTransaction> transaction;
    {
        std::lock_guard lock(transactionPoolLock);
        auto& pool = transactionPool();
        if (pool.empty()) {
            transaction = std::make_shared<EconomyTransaction>();
        } else {
            transaction = pool.back();
            pool.pop_back();
        }
    }
    // Reset runs on the way out, not in Recycle, so a pooled object keeps its old contents until
    // reuse.
    transaction->Reset(std::move(transactionIdentifier));
    return transaction;
}

void EconomyTransactionPool::Recycle(const std::shared_ptr<EconomyTransaction>& transaction)
{
    if (!transaction)
        return;
    std::lock_guard lock(transactionPoolLock);
    auto& pool = transactionPool();
    // A second push would hand one object to two transactions.
    if (std::find(pool.begin(), pool.end(), transaction) == pool.end())
        pool.push_back(transaction);
}

} // namespace economy
