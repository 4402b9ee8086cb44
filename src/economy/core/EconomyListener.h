#pragma once

#include "economy/core/EconomyErrorCode.h"
#include "platform/base/OrderedMap.h"

#include <memory>
#include <string>

namespace economy {

class RealMoneyPurchase;
class TransactionRecord;

using AdditionalDetails = platform::OrderedMap<std::string, std::string>;

/// Hears the outcomes of the library's purchases, transactions, restores and syncs, on the main thread.
class EconomyListener {
public:
    virtual ~EconomyListener() = default;
    virtual void OnTransactionFailed(
        std::shared_ptr<TransactionRecord> record, EconomyErrorCode code, const std::string& message) = 0;
    virtual void OnTransactionWarning(std::shared_ptr<TransactionRecord> record) = 0;
    virtual void OnTransactionFinished(std::shared_ptr<TransactionRecord> record) = 0;
    virtual void OnRestoreNonConsumablePurchasesInitiated() = 0;
    virtual void OnRestoreNonConsumablePurchasesError(EconomyErrorCode code, const std::string& message) = 0;
    virtual void OnPurchaseCancel(const std::string& itemSku, const AdditionalDetails& details) = 0;
    virtual void OnPurchaseWarning(const std::string& itemSku, const AdditionalDetails& details) = 0;
    virtual void OnPurchaseSuccessPendingGrant(const std::string& itemSku, const AdditionalDetails& details) = 0;
    virtual void OnPurchaseError(const std::string& itemSku, EconomyErrorCode code, const std::string& message,
        const AdditionalDetails& details) = 0;
    virtual bool HandlePurchase(
        std::shared_ptr<RealMoneyPurchase> purchase, const std::string& digest, const AdditionalDetails& details) = 0;
    virtual void OnPurchaseFinished(std::shared_ptr<RealMoneyPurchase> purchase) = 0;
    virtual void OnSyncFailed(EconomyErrorCode code, const std::string& message) = 0;
    virtual void OnSync(bool fullSync) = 0;
    virtual void OnPurchasePendingApproval(const std::string& itemSku) = 0;
};

/// Hears how the library's start-up ended.
class StartupListener {
public:
    virtual ~StartupListener() = default;
    virtual void OnSuccess() = 0;
    virtual void OnError(EconomyErrorCode code, const std::string& message) = 0;
};

/// Hears how one request of the library ended.
class GenericRequestListener {
public:
    virtual ~GenericRequestListener() = default;
    virtual void OnSuccess() = 0;
    virtual void OnError(EconomyErrorCode code, const std::string& message) = 0;
};

/// Hears how a coupon was redeemed: the transaction the service booked for it.
class ApplyCouponListener {
public:
    virtual ~ApplyCouponListener() = default;
    virtual void OnSuccess(std::shared_ptr<TransactionRecord> transactionRecord) = 0;
    virtual void OnError(EconomyErrorCode errorCode, const std::string& errorMessage) = 0;
};

/// Hears the player's custom attributes: for each blob, its attributes' texts by name.
class CustomAttributesListener {
public:
    using Blobs = platform::OrderedMap<std::string, platform::OrderedMap<std::string, std::string>>;

    virtual ~CustomAttributesListener() = default;
    virtual void OnSuccess(const Blobs& blobs) = 0;
    virtual void OnError(EconomyErrorCode errorCode, const std::string& errorMessage) = 0;
};

/// Hears how one request that records tracking events ended.
class RecordEventListener {
public:
    virtual ~RecordEventListener() = default;
    virtual void OnSuccess() = 0;
    virtual void OnError() = 0;
};

} // namespace economy
