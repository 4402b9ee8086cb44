/*
 * Carries one virtual transaction from begin to incur or commit. BeginTransaction creates the
 * record, the grant, reduce, remove and transfer calls add adjustments to it through
 * ApplyAdjustment, and IncurTransaction checks, signs and stores it before it tells the
 * transaction manager. CommitTransaction adds the hand-over to the send queue. The flag
 * inTransaction guards this order: adjustments and incur throw without it, and a second begin
 * throws while it is set. The manager finds the transaction by its identifier, so the object must
 * be registered there before it is incurred.
 */
#include "economy/transactions/EconomyTransaction.h"

#include "economy/core/DateUtils.h"
#include "economy/core/EconomyConfiguration.h"
#include "economy/core/EconomyListener.h"
#include "economy/core/EconomyLog.h"
#include "economy/core/EconomyManager.h"
#include "economy/model/AccountAdjustmentRecord.h"
#include "economy/model/Item.h"
#include "economy/model/Purchase.h"
#include "economy/model/TransactionRecord.h"
#include "economy/storage/LocalStorage.h"
#include "economy/store/CryptoUtils.h"
#include "economy/tracking/TrackHelper.h"
#include "economy/transactions/EconomyTransactionManager.h"
#include "platform/engine/Time.h"

#include <cmath>
#include <stdexcept>

namespace economy {

using Type = AccountAdjustmentRecordType;

// Clears what an earlier use left behind, because pooled objects are reused: a leftover isSet
// would let the next transaction skip the size and balance checks. Without an identifier a new
// GUID is generated.
void EconomyTransaction::Reset(Text transactionId)
{
    isSet = false;
    inTransaction = false;
    transactionRecord = nullptr;
    transactionIdentifier = transactionId ? *transactionId : CryptoUtils::GenerateGuid();
}

// False before a begin, when there is no record yet. Either of the two receiver fields is enough.
bool EconomyTransaction::hasReceiver() const
{
    return transactionRecord && (transactionRecord->ReceiverSnid != Snid::None || transactionRecord->ReceiverQid);
}

void EconomyTransaction::GrantVirtualCurrency(const std::string& currencyCode, int64_t amount)
{
    // Zero is accepted for a grant, whereas ReduceVirtualCurrency refuses it.
    if (amount < 0)
        throw std::invalid_argument("amount must be greater than zero");
    ValidateCurrencyCode(currencyCode);
    ApplyAdjustment(std::make_shared<AccountAdjustmentRecord>(Type::GrantCurrency, currencyCode, amount));
}

// The amount is passed as a positive number, and the ReduceCurrency type gives the direction.
void EconomyTransaction::ReduceVirtualCurrency(const std::string& currencyCode, int64_t amount)
{
    if (amount <= 0)
        throw std::invalid_argument("amount must be greater than zero");
    // A record with a receiver takes no reduction through this method. The price of a gift still
    // gets in, because addPrice calls ApplyAdjustment directly.
    if (hasReceiver())
        throw std::invalid_argument("attempting to reduce virtual currency on a transfer transaction");
    ValidateCurrencyCode(currencyCode);
    ApplyAdjustment(std::make_shared<AccountAdjustmentRecord>(Type::ReduceCurrency, currencyCode, amount));
}

void EconomyTransaction::GrantGood(const std::string& goodCode, int64_t quantity)
{
    if (quantity < 0)
        throw std::invalid_argument("quantity must be greater than zero");
    ApplyAdjustment(std::make_shared<AccountAdjustmentRecord>(Type::GrantGood, goodCode, quantity));
}

void EconomyTransaction::GrantGoodForDuration(const std::string& goodCode, int64_t duration)
{
    // A duration of zero skips the lookup. A good that storage does not know passes too: the call
    // is refused for a known good that is not durable.
    if (duration != 0) {
        auto good = LocalStorageFactory::GetInstance().GetGood(goodCode);
        if (good && !good->IsDurable)
            throw std::invalid_argument("duration can only be set for durable goods");
    }
    ApplyAdjustment(std::make_shared<AccountAdjustmentRecord>(Type::GrantGood, goodCode, 1, duration));
}

void EconomyTransaction::RemoveGood(const std::string& goodCode, int64_t quantity)
{
    if (quantity <= 0)
        throw std::invalid_argument("quantity must be greater than zero");
    if (hasReceiver())
        throw std::invalid_argument("attempting to remove good on a transfer transaction");
    ApplyAdjustment(std::make_shared<AccountAdjustmentRecord>(Type::RemoveGood, goodCode, quantity));
}

void EconomyTransaction::TransferCurrency(const std::string& currencyCode, int64_t amount)
{
    // The test is on the transfer flag and not on hasReceiver. A gift has a receiver but is begun
    // with transfer set to false, so it is refused here.
    if (!transactionRecord || !transactionRecord->IsTransfer)
        throw std::logic_error("Cannot call transfer method on non-transfer transaction");
    ApplyAdjustment(std::make_shared<AccountAdjustmentRecord>(Type::GrantCurrency, currencyCode, amount));
}

void EconomyTransaction::TransferGood(const std::string& goodCode, int64_t quantity)
{
    if (!transactionRecord || !transactionRecord->IsTransfer)
        throw std::logic_error("Cannot call transfer method on non-transfer transaction");
    ApplyAdjustment(std::make_shared<AccountAdjustmentRecord>(Type::GrantGood, goodCode, quantity));
}

void EconomyTransaction::ApplyAdjustment(const std::shared_ptr<AccountAdjustmentRecord>& adjustment)
{
    if (!inTransaction)
        throw std::logic_error("Tried to apply an account adjustment without calling beginTransaction() first");
    transactionRecord->AddAdjustment(adjustment);
}

void EconomyTransaction::ApplyAdjustmentRecords(const platform::List<std::shared_ptr<AccountAdjustmentRecord>>& list)
{
    // An empty list does nothing, even when no transaction is open; otherwise the first adjustment
    // throws in that case.
    for (const auto& adjustment : list)
        ApplyAdjustment(adjustment);
}

void EconomyTransaction::ValidateCurrencyCode(const Text& currencyCode)
{
    // The null test comes first because the lookup dereferences the code. An absent code and an
    // unknown one end in the same exception, the absent one shown as empty text.
    if (!currencyCode || !LocalStorageFactory::GetInstance().GetCurrency(*currencyCode))
        throw std::invalid_argument("Invalid currency code: " + currencyCode.value_or(""));
}

void EconomyTransaction::BeginTransaction(std::shared_ptr<Purchase> purchase, Text reason, int32_t checkpoint,
    int32_t track, Snid receiverSnid, Text receiverQid, bool transfer, bool set)
{
    if (inTransaction)
        throw std::logic_error("beginTransaction() called twice");
    inTransaction = true;
    if (purchase) {
        if (std::dynamic_pointer_cast<RealMoneyPurchase>(purchase)) {
            // The flag was set a few steps earlier, so it is cleared before the throw. Otherwise
            // the next begin on this object would fail as a second one.
            inTransaction = false;
            throw std::invalid_argument("purchase cannot be real money purchase");
        }
        purchase->TransactionIdentifier = transactionIdentifier;
    }
    transactionRecord = std::make_shared<economy::TransactionRecord>(transactionIdentifier, platform::Time::utcNow(),
        Status, std::move(purchase), std::move(reason), checkpoint, track, receiverSnid, std::move(receiverQid),
        transfer, std::nullopt);
    isSet = set;
}

void EconomyTransaction::discard()
{
    inTransaction = false;
    EconomyTransactionManager::GetInstance().TransactionDiscarded(transactionIdentifier);
}

// The refusals come before the call to storage, so a transaction that is empty, too large or not
// covered is not written there. A transaction that sets values skips the size and balance checks
// but is still dropped when empty.
bool EconomyTransaction::IncurTransaction()
{
    if (!inTransaction)
        throw std::logic_error("commitTransaction() called more than once");
    if (transactionRecord->IsEmpty()) {
        TrackHelper::LogVirtualTransactionEmpty();
        EconomyLog::w(LOG_TAG, "Transaction is empty.  Skipping commit/incur and discarding instead.");
        discard();
        return false;
    }
    if (!isSet && transactionRecord->AdjustmentRecords.size() > MAX_ADJUSTMENTS) {
        TrackHelper::LogVirtualTransactionTooLarge();
        EconomyLog::w(LOG_TAG,
            "Transaction is too large (max 20 adjustments per transaction).  Skipping commit/incur and discarding "
            "instead.");
        discard();
        return false;
    }
    if (!isSet) {
        const EconomyErrorCode code = CheckBalanceForError(transactionRecord);
        if (code != EconomyErrorCode::None) {
            // The flag is cleared and the listener told before the manager hears of the discard,
            // because the manager then gives this object back to the pool and the listener still
            // needs its record.
            inTransaction = false;
            TrackHelper::LogVirtualTransactionInsufficientFunds();
            if (auto listener = EconomyManager::GetInstance().PrimaryListener())
                listener->OnTransactionFailed(transactionRecord, code, std::string(platform::enumName(code)));
            EconomyTransactionManager::GetInstance().TransactionDiscarded(transactionIdentifier);
            return false;
        }
    }
    // The digest is set before the record goes to storage, so that it is part of what is handed
    // over.
    transactionRecord->EconomyDigest = GetEconomyDigestForVirtualTransaction();
    LocalStorageFactory::GetInstance().AddVirtualTransactionRecord(transactionRecord, isSet);
    inTransaction = false;
    // Comes last because the manager takes the record over and recycles this object. Its members
    // should not be read after this call.
    EconomyTransactionManager::GetInstance().TransactionIncurred(transactionIdentifier);
    return true;
}

void EconomyTransaction::CommitTransaction(bool log)
{
    // Copied first: a successful incur gives this object back to the pool, where a Reset would
    // replace transactionIdentifier before the commit uses it.
    const std::string identifier = transactionIdentifier;
    if (IncurTransaction())
        EconomyTransactionManager::GetInstance().CommitIncurredTransaction(identifier, log);
}

bool EconomyTransaction::CheckBalance() const
{
    // Needs a begun transaction, since Reset leaves the record null.
    return CheckBalanceForError(transactionRecord) == EconomyErrorCode::None;
}

EconomyErrorCode EconomyTransaction::CheckBalanceForError(
    const std::shared_ptr<economy::TransactionRecord>& transactionRecord)
{
    const EconomyGameConfigData& config = EconomyConfiguration::GetInstance().GameConfig();
    EconomyManager& manager = EconomyManager::GetInstance();
    // Stops at the first shortage found. An exact match is enough: with a balance of 60, a
    // reduction of 60 passes and one of 61 gives InsufficientCurrency. The configuration can
    // switch off the currency test and the goods test separately, and grants are not tested.
    for (const auto& adjustment : transactionRecord->AdjustmentRecords) {
        if (adjustment->Type() == Type::ReduceCurrency && !config.AllowNegativeBalances()) {
            const int64_t balance = manager.GetVirtualBalance(adjustment->Code());
            if (balance < adjustment->Amount()) {
                EconomyLog::w(LOG_TAG,
                    "Insufficient Balance for " + adjustment->Code() + " => " + std::to_string(balance)
                        + " doesnt support reducing " + std::to_string(adjustment->Amount()));
                return EconomyErrorCode::InsufficientCurrency;
            }
        } else if (adjustment->Type() == Type::RemoveGood && !config.AllowNegativeGoods()) {
            const int64_t quantity = manager.GetQuantityInInventory(adjustment->Code());
            if (quantity < adjustment->Amount()) {
                EconomyLog::w(LOG_TAG,
                    "Insufficient Inventory for " + adjustment->Code() + " => " + std::to_string(quantity)
                        + " doesnt support removing " + std::to_string(adjustment->Amount()));
                return EconomyErrorCode::InsufficientGoods;
            }
        }
    }
    return EconomyErrorCode::None;
}

} // namespace economy
