#pragma once

#include "economy/core/DictionaryUtils.h"
#include "economy/model/RecordKinds.h"

#include <string>

namespace economy {

/// Counts the library's events for the economy service.
class TrackHelper {
public:
    // TODO(feature): the counts of a start-up are not sent yet; each of these records nothing.
    static void LogStartupNewUser() {}
    // TODO(feature): the counts of a start-up are not sent yet.
    static void LogStartupExistingUser() {}
    // TODO(feature): the counts of a start-up are not sent yet.
    static void LogStartupDifferentUser() {}
    // TODO(feature): the counts of a start-up are not sent yet.
    static void LogStartupWebUser() {}
    // TODO(feature): nothing is counted yet.
    static void Initialize() {}
    // TODO(feature): the counts of the library's start-up are not sent yet; each of these records nothing.
    static void LogStartupInitiated() {}
    // TODO(feature): the counts of the library's start-up are not sent yet.
    static void LogStartupSuccess() {}
    // TODO(feature): the counts of the library's start-up are not sent yet.
    static void LogStartupFailure(const std::string&) {}
    // TODO(feature): the counts of the library's start-up are not sent yet.
    static void LogDatabaseInitializationError() {}
    // TODO(feature): the counts of the start-up data fetches are not sent yet.
    static void LogStartupDataFetchInitiated() {}
    // TODO(feature): the counts of the start-up data fetches are not sent yet.
    static void LogStartupDataFetchSuccess() {}
    // TODO(feature): the counts of the start-up data fetches are not sent yet.
    static void LogStartupDataFetchFailure(const std::string&) {}
    // TODO(feature): the counts of the player details fetches are not sent yet.
    static void LogPlayerDetailsFetchInitiated() {}
    // TODO(feature): the counts of the player details fetches are not sent yet.
    static void LogPlayerDetailsFetchSuccess() {}
    // TODO(feature): the counts of the player details fetches are not sent yet.
    static void LogPlayerDetailsFetchFailure(const std::string&) {}
    // TODO(feature): the counts of virtual transactions are not sent yet; each of these records nothing.
    static void LogVirtualTransactionInitiated(VirtualTransactionType) {}
    // TODO(feature): the counts of virtual transactions are not sent yet.
    static void LogVirtualTransactionEmpty() {}
    // TODO(feature): the counts of virtual transactions are not sent yet.
    static void LogVirtualTransactionTooLarge() {}
    // TODO(feature): the counts of virtual transactions are not sent yet.
    static void LogVirtualTransactionInsufficientFunds() {}
    // TODO(feature): the counts of virtual transactions are not sent yet.
    static void LogVirtualTransactionWarning() {}
    // TODO(feature): the counts of virtual transactions are not sent yet.
    static void LogVirtualTransactionSuccess() {}
    // TODO(feature): the counts of virtual transactions are not sent yet.
    static void LogVirtualTransactionRejected() {}
    // TODO(feature): the counts of virtual transactions are not sent yet.
    static void LogAfterVirtualTransactionAdjustmentNeeded() {}
    // TODO(feature): the counts of signature failures are not sent yet.
    static void LogSignatureError(const char*) {}
    // TODO(feature): the count of cleared data is not sent yet.
    static void LogClearData() {}
    // TODO(feature): the counts of catalog fetches are not sent yet; each of these records nothing.
    static void LogCatalogFetchInitiated() {}
    // TODO(feature): the counts of catalog fetches are not sent yet.
    static void LogCatalogFetchSuccess() {}
    // TODO(feature): the counts of catalog fetches are not sent yet.
    static void LogCatalogFetchFailure(const char*) {}
    // TODO(feature): the counts of catalog fetches are not sent yet.
    static void LogCurrenciesAndGoodsFetchInitiated() {}
    // TODO(feature): the counts of catalog fetches are not sent yet.
    static void LogCurrenciesAndGoodsFetchSuccess() {}
    // TODO(feature): the counts of catalog fetches are not sent yet.
    static void LogCurrenciesAndGoodsFetchFailure(const char*) {}
    // TODO(feature): the counts of real-money purchases are not sent yet; each of these records nothing.
    static void LogRealMoneyPurchaseInitiated() {}
    // TODO(feature): the counts of real-money purchases are not sent yet.
    static void LogRealMoneyPurchaseCallPaymentProcessor() {}
    // TODO(feature): the counts of real-money purchases are not sent yet.
    static void LogRealMoneyPurchaseFinished() {}
    // TODO(feature): the counts of real-money purchases are not sent yet.
    static void LogRealMoneyPurchaseSend() {}
    // TODO(feature): the counts of real-money purchases are not sent yet.
    static void LogRealMoneyPurchaseRetrySend() {}
    // TODO(feature): the counts of real-money purchases are not sent yet.
    static void LogRealMoneyPurchaseHandle() {}
    // TODO(feature): the counts of real-money purchases are not sent yet.
    static void LogRealMoneyPurchaseRetryHandle() {}
    // TODO(feature): the counts of real-money purchases are not sent yet.
    static void LogRealMoneyPurchaseRetryClose() {}
    // TODO(feature): the counts of real-money purchases are not sent yet.
    static void LogRealMoneyPurchaseWarning() {}
    // TODO(feature): the counts of real-money purchases are not sent yet.
    static void LogRealMoneyPurchaseScreenRejected() {}
    // TODO(feature): the counts of real-money purchases are not sent yet.
    static void LogRealMoneyPurchaseReceiptRejected() {}
    // TODO(feature): the counts of real-money purchases are not sent yet.
    static void LogRealMoneyPurchaseTemporaryFail(const std::string&) {}
    // TODO(feature): the counts of real-money purchases are not sent yet.
    static void LogRealMoneyPurchaseSuccess() {}
    // TODO(feature): the counts of real-money purchases are not sent yet.
    static void LogRealMoneyPurchaseCancelled() {}
    // TODO(feature): the counts of real-money purchases are not sent yet.
    static void LogRealMoneyPurchasePendingApproval() {}
    // TODO(feature): the counts of real-money purchases are not sent yet.
    static void LogRealMoneyPurchaseFailure(const Text&) {}
    // TODO(feature): the counts of restores are not sent yet.
    static void LogPurchaseRestoreInitiated() {}
    // TODO(feature): the counts of restores are not sent yet.
    static void LogPurchaseRestoreCompleted() {}
    // TODO(feature): the counts of restores are not sent yet.
    static void LogPurchaseRestoreFailure(const Text&) {}
    // TODO(feature): the counts of purchase screens are not sent yet.
    static void LogScreenInitiated() {}
    // TODO(feature): the counts of purchase screens are not sent yet.
    static void LogScreenSuccess() {}
    // TODO(feature): the counts of purchase screens are not sent yet.
    static void LogScreenFailure(const char*) {}
};

} // namespace economy
