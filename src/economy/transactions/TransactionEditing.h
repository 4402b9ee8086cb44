#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace economy {

class EconomyTransaction;

/// The operations on a begun virtual transaction named by its identifier. The transaction manager owns the begun
/// transactions; the facade offers the same operations to the host, and both reach them through this one set.
class TransactionEditing {
public:
    virtual ~TransactionEditing() = default;

    void GrantVirtualCurrency(const std::string& transactionId, const std::string& currencyCode, int64_t amount);
    void ReduceVirtualCurrency(const std::string& transactionId, const std::string& currencyCode, int64_t amount);
    void TransferVirtualCurrency(const std::string& transactionId, const std::string& currencyCode, int64_t amount);
    void GrantGood(const std::string& transactionId, const std::string& goodCode, int64_t quantity);
    void GrantGoodForDuration(const std::string& transactionId, const std::string& goodCode, int64_t duration);
    void RemoveGood(const std::string& transactionId, const std::string& goodCode, int64_t quantity);
    void TransferGood(const std::string& transactionId, const std::string& goodCode, int64_t quantity);
    /// False for an identifier that names no begun transaction.
    bool CheckBalance(const std::string& transactionId);
    void CommitTransaction(const std::string& transactionId);
    void IncurTransaction(const std::string& transactionId);

protected:
    /// The begun transaction of that identifier, or none after the manager's warning.
    virtual std::shared_ptr<EconomyTransaction> ongoingTransaction(const std::string& transactionId) = 0;
};

} // namespace economy
