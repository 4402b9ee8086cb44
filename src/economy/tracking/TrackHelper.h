/*
 * Gives the library one static call per kind of occurrence, so that callers do not spell out a
 * taxonomy themselves. The named Log methods say what happened and, for some of them, carry an
 * error code, a reason or a method name. LogCount is the general form with a counter, a value and
 * a sample rate, while event and exception take a kingdom and narrower levels. No object is
 * needed, and the one piece of changeable state is the test app id.
 */
#pragma once

#include "economy/core/DictionaryUtils.h"
#include "economy/model/RecordKinds.h"

#include <cstdint>
#include <string>

namespace economy {

/// Counts what happens inside the library, each count classified by a five-level taxonomy, for the economy service's
/// count log. Counts never fail their caller: a count that cannot be sent is lost.
class TrackHelper {
public:
    static constexpr const char* ECONOMY_EVENTS = "economyEvent";
    static constexpr const char* ECONOMY_EXCEPTIONS = "economyExceptions";
    // The five taxonomy levels run from KINGDOM at the widest to GENUS at the narrowest. LogCount
    // takes the first three as arguments and has no parameter for family or genus.
    static constexpr const char* KINGDOM = "kingdom";
    static constexpr const char* PHYLUM = "phylum";
    static constexpr const char* CLASS = "class";
    static constexpr const char* FAMILY = "family";
    static constexpr const char* GENUS = "genus";
    static constexpr const char* VALUE = "value";
    static constexpr const char* SAMPLE_RATE = "sampleRate";
    static constexpr const char* COUNTER = "counter";
    static constexpr const char* CLIENT_TIMESTAMP = "clientDeviceTs";
    static constexpr const char* OVERRIDE_SNID = "overrideSnid";
    static constexpr const char* QID = "qid";
    static constexpr const char* OVERRIDE_APP_ID = "overrideAppId";
    static constexpr const char* CLIENT_ID = "clientId";

    /// The app id that counts carry in the smoke and staging-hybrid test environments, in place of the game id.
    static const std::string& TestAppId() { return testAppId; }
    // Replaces the id for the whole process, since the string is static. TestAppId returns a
    // reference to the same string, so a caller that keeps the reference sees the new id after
    // this call.
    static void SetTestAppId(std::string appId) { testAppId = std::move(appId); }

    /// An empty phylum or class is none; a class without a phylum is dropped.
    static void LogCount(const std::string& counter, const std::string& kingdom, const std::string& phylum,
        const std::string& clazz, int32_t value, double sample = 1);
    static std::string GetClientId() { return "3"; }
    // Has nothing to prepare: testAppId, the one static variable of the class, gets its value
    // where it is declared.
    static void Initialize() {}

    static void LogStartupInitiated();
    static void LogStartupNewUser();
    static void LogStartupExistingUser();
    static void LogStartupDifferentUser();
    static void LogStartupWebUser();
    static void LogStartupSuccess();
    static void LogStartupFailure(const std::string& errorCode);
    static void LogCatalogFetchInitiated();
    static void LogCatalogFetchSuccess();
    static void LogCatalogFetchFailure(const std::string& errorCode);
    static void LogStartupDataFetchInitiated();
    static void LogStartupDataFetchSuccess();
    static void LogStartupDataFetchFailure(const std::string& errorCode);
    static void LogCurrenciesAndGoodsFetchInitiated();
    static void LogCurrenciesAndGoodsFetchSuccess();
    static void LogCurrenciesAndGoodsFetchFailure(const std::string& errorCode);
    static void LogPlayerDetailsFetchInitiated();
    static void LogPlayerDetailsFetchSuccess();
    static void LogPlayerDetailsFetchFailure(const std::string& errorCode);
    static void LogScreenInitiated();
    static void LogScreenSuccess();
    static void LogScreenFailure(const std::string& errorCode);

    static void LogRealMoneyPurchaseInitiated();
    static void LogRealMoneyPurchaseCallPaymentProcessor();
    static void LogRealMoneyPurchaseScreenRejected();
    static void LogRealMoneyPurchaseSuccess();
    static void LogRealMoneyPurchaseCancelled();
    static void LogRealMoneyPurchasePendingApproval();
    /// The store may name no error; the count then has no class.
    static void LogRealMoneyPurchaseFailure(const Text& errorCode);
    static void LogRealMoneyPurchaseTemporaryFail(const std::string& reason);
    static void LogRealMoneyPurchaseSend();
    static void LogRealMoneyPurchaseRetrySend();
    static void LogRealMoneyPurchaseHandle();
    static void LogRealMoneyPurchaseRetryHandle();
    static void LogRealMoneyPurchaseRetryClose();
    static void LogRealMoneyPurchaseWarning();
    static void LogRealMoneyPurchaseReceiptRejected();
    static void LogRealMoneyPurchaseFinished();
    static void LogRealMoneyPurchaseSuccessPendingGrant();
    static void LogPurchaseRestoreInitiated();
    static void LogPurchaseRestoreCompleted();
    static void LogPurchaseRestoreFailure(const Text& errorCode);

    // The type tells the ways to start apart. EconomyTransaction passes Purchase, Reward, Spend,
    // Exchange or Gift for an item, and the transaction manager passes General when a commit is
    // asked to log. Item transactions that commit at once do so with logging off, so that one
    // purchase is not counted as initiated twice.
    static void LogVirtualTransactionInitiated(VirtualTransactionType type);
    static void LogVirtualTransactionWarning();
    static void LogVirtualTransactionSuccess();
    static void LogVirtualTransactionRejected();
    // IncurTransaction counts this before it tells the listener, for missing goods as well as for
    // missing currency.
    static void LogVirtualTransactionInsufficientFunds();
    // Concerns transactions that set no values: 20 adjustments pass, while 21 are counted here and
    // the transaction is discarded.
    static void LogVirtualTransactionTooLarge();
    static void LogVirtualTransactionEmpty();

    static void LogSyncTimeout();
    static void LogAfterVirtualTransactionAdjustmentNeeded();
    static void LogOutOfSyncError();
    static void LogManagerNotStarted();
    static void LogClearData();
    static void LogDatabaseInitializationError();
    static void LogParseError(const std::string& method);
    static void LogSignatureError(const std::string& method);

private:
    static void event(const char* kingdom, const std::string& phylum, const std::string& clazz, double sample);
    // The phylum may be left out and is then the empty string. There is no class or sample
    // argument, unlike in event.
    static void exception(const char* kingdom, const std::string& phylum = {});

    static inline std::string testAppId = "100000";
};

} // namespace economy
