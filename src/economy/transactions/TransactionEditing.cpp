/*
 * Looks up the transaction by its identifier through ongoingTransaction, which a derived class
 * supplies, and forwards the operation to the EconomyTransaction it gets. When the lookup gives
 * none the call does nothing, and the void operations return no sign of that to the caller. No
 * state is kept here, so the order of edits, check and commit is up to the caller.
 */
#include "economy/transactions/TransactionEditing.h"

#include "economy/model/TransactionRecord.h"
#include "economy/transactions/EconomyTransaction.h"

namespace economy {

void TransactionEditing::GrantVirtualCurrency(
    const std::string& transactionId, const std::string& currencyCode, int64_t amount)
{
    if (auto transaction = ongoingTransaction(transactionId))
        transaction->GrantVirtualCurrency(currencyCode, amount);
}

void TransactionEditing::ReduceVirtualCurrency(
    const std::string& transactionId, const std::string& currencyCode, int64_t amount)
{
    if (auto transaction = ongoingTransaction(transactionId))
        transaction->ReduceVirtualCurrency(currencyCode, amount);
}

void TransactionEditing::TransferVirtualCurrency(
    const std::string& transactionId, const std::string& currencyCode, int64_t amount)
{
    if (auto transaction = ongoingTransaction(transactionId))
        transaction->TransferCurrency(currencyCode, amount);
}

void TransactionEditing::GrantGood(const std::string& transactionId, const std::string& goodCode, int64_t quantity)
{
    if (auto transaction = ongoingTransaction(transactionId))
        transaction->GrantGood(goodCode, quantity);
}

// The last number is a duration where GrantGood takes a quantity; both are int64_t, so the
// compiler won't notice one passed for the other.
void TransactionEditing::GrantGoodForDuration(
    const std::string& transactionId, const std::string& goodCode, int64_t duration)
{
    if (auto transaction = ongoingTransaction(transactionId))
        transaction->GrantGoodForDuration(goodCode, duration);
}

void TransactionEditing::RemoveGood(const std::string& transactionId, const std::string& goodCode, int64_t quantity)
{
    if (auto transaction = ongoingTransaction(transactionId))
        transaction->RemoveGood(goodCode, quantity);
}

void TransactionEditing::TransferGood(const std::string& transactionId, const std::string& goodCode, int64_t quantity)
{
    if (auto transaction = ongoingTransaction(transactionId))
        transaction->TransferGood(goodCode, quantity);
}

bool TransactionEditing::CheckBalance(const std::string& transactionId)
{
    auto transaction = ongoingTransaction(transactionId);
    // The null test must come first, as the right side dereferences the transaction to read its
    // record. Any code but None gives false.
    return transaction
        && EconomyTransaction::CheckBalanceForError(transaction->TransactionRecord()) == EconomyErrorCode::None;
}

void TransactionEditing::CommitTransaction(const std::string& transactionId)
{
    // The shared pointer lives for the whole if statement, so the transaction outlasts the call on
    // it even if its owner lets it go meanwhile.
    if (auto transaction = ongoingTransaction(transactionId))
        transaction->CommitTransaction(true);
}

void TransactionEditing::IncurTransaction(const std::string& transactionId)
{
    if (auto transaction = ongoingTransaction(transactionId))
        transaction->IncurTransaction();
}

} // namespace economy
