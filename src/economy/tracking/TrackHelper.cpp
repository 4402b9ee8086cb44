/*
 * Builds usage counts for the economy library and hands them to the remote service. The named Log
 * methods only choose labels and a sample rate; they go through event or exception, which choose
 * the counter, and end in LogCount. There the labels are combined with the game's ids, the player,
 * the session's network and the environment into one JSON map. A transport failure that arrives as
 * a standard exception is logged and goes no further, so callers get no sign of whether a count
 * was sent.
 */
#include "economy/tracking/TrackHelper.h"

#include "economy/core/DateUtils.h"
#include "economy/core/EconomyConfiguration.h"
#include "economy/core/EconomyLog.h"
#include "economy/model/EconomyPlayer.h"
#include "economy/remote/RemoteService.h"
#include "services/identity/QdkManager.h"

#include <exception>

namespace economy {

namespace {

constexpr const char* LOG_TAG = "TRACK_HELPER";
// Most counts of the library's routine steps are sampled; purchases and failures are always counted.
constexpr double sampled = 0.01;

/// The network of the SDK's login session, when there is one.
std::optional<int64_t> sessionNetwork()
{
    // The SDK instance and its session are both optional, and the session is looked at only when
    // there is an instance.
    const platform::Shared<casino::QdkManager> sdk = casino::QdkManager::Instance();
    if (!sdk || !sdk->Qsession())
        return std::nullopt;
    return static_cast<int64_t>(sdk->Qsession()->Snid);
}

} // namespace

// The labels form a hierarchy of kingdom, phylum, class, family and genus, and the game id and
// game sku id always take the two levels after the last label given. The sample rate is only
// written into the count; this method does not itself leave out counts by chance.
void TrackHelper::LogCount(const std::string& counter, const std::string& kingdom, const std::string& phylum,
    const std::string& clazz, int32_t value, double sample)
{
    const EconomyConfiguration& configuration = EconomyConfiguration::GetInstance();
    const std::shared_ptr<EconomyPlayer>& player = configuration.EconomyPlayer();
    // Players of this network are not counted at all. A missing player does not stop the count,
    // because before start-up there is none.
    if (player && player->GetSnid() == Snid::Brv)
        return;
    const std::string gameId = std::to_string(configuration.GameId());
    const std::string gameSkuId = std::to_string(configuration.GameSkuId());

    JsonMap count = newJsonMap();
    count->set(VALUE, int64_t(value));
    count->set(SAMPLE_RATE, sample);
    count->set(KINGDOM, kingdom);
    // With game id 12 and sku id 34, a kingdom alone gives phylum 12 and class 34. A class given
    // without a phylum would be ignored here.
    if (phylum.empty()) {
        count->set(PHYLUM, gameId);
        count->set(CLASS, gameSkuId);
    } else if (clazz.empty()) {
        // With the same ids, "startup" and "success" give phylum success, class 12 and family 34.
        count->set(PHYLUM, phylum);
        count->set(CLASS, gameId);
        count->set(FAMILY, gameSkuId);
    } else {
        // All three labels, such as "startup", "failure" and code 7, give phylum failure, class 7,
        // family 12 and genus 34. The ids therefore sit at a different level depending on the
        // labels, which anyone reading the counts has to allow for.
        count->set(PHYLUM, phylum);
        count->set(CLASS, clazz);
        count->set(FAMILY, gameId);
        count->set(GENUS, gameSkuId);
    }
    count->set(COUNTER, counter);
    count->set(CLIENT_TIMESTAMP, DateUtils::UtcTimeInSeconds());
    // Before the SDK's login there is no network to name, nor before the start-up a player: the count goes out with
    // what is known rather than not at all.
    if (const std::optional<int64_t> network = sessionNetwork())
        count->set(OVERRIDE_SNID, *network);
    if (player && player->Qid())
        count->set(QID, *player->Qid());
    const TestEnvironment environment = configuration.TestEnvironment();
    // Counts from these two environments go under a separate app id, which keeps them apart from
    // those of the game itself. The game id still appears among the labels above.
    const bool testApp = environment == TestEnvironment::Smoke || environment == TestEnvironment::StagingHybrid;
    count->set(OVERRIDE_APP_ID, testApp ? testAppId : gameId);
    count->set(CLIENT_ID, GetClientId());

    // Callers count on their way to other work, so nothing a transport does may stop them.
    try {
        // Obtaining the service is inside the try as well, so a standard exception from the
        // factory is handled like one from the send.
        RemoteServiceFactory::GetInstance().LogCount(count);
    } catch (const std::exception& fault) {
        EconomyLog::w(LOG_TAG, "A count was not sent", fault);
    }
}

// Each event counts as 1. The sample rate has to be passed on from the caller, because purchases
// and routine steps use different ones.
void TrackHelper::event(const char* kingdom, const std::string& phylum, const std::string& clazz, double sample)
{
    LogCount(ECONOMY_EVENTS, kingdom, phylum, clazz, 1, sample);
}

// Uses its own counter and leaves the class empty, so the game id directly follows the phylum, or
// the kingdom when the phylum is empty. No sample rate is passed, so the default declared for
// LogCount applies.
void TrackHelper::exception(const char* kingdom, const std::string& phylum)
{
    LogCount(ECONOMY_EXCEPTIONS, kingdom, phylum, {}, 1);
}

void TrackHelper::LogStartupInitiated()
{
    event("startup", "initiated", {}, sampled);
}
void TrackHelper::LogStartupNewUser()
{
    event("startup", "newUser", {}, sampled);
}
void TrackHelper::LogStartupExistingUser()
{
    event("startup", "existingUser", {}, sampled);
}
void TrackHelper::LogStartupDifferentUser()
{
    event("startup", "differentUser", {}, sampled);
}
void TrackHelper::LogStartupWebUser()
{
    event("startup", "webUser", {}, sampled);
}
void TrackHelper::LogStartupSuccess()
{
    event("startup", "success", {}, sampled);
}
void TrackHelper::LogStartupFailure(const std::string& errorCode)
{
    // The error code becomes the class, which splits failures by cause. An empty code is treated
    // as no class, and the game id then moves up into that level.
    event("startup", "failure", errorCode, sampled);
}

void TrackHelper::LogCatalogFetchInitiated()
{
    event("fetchCatalog", "initiated", {}, sampled);
}
void TrackHelper::LogCatalogFetchSuccess()
{
    event("fetchCatalog", "success", {}, sampled);
}
void TrackHelper::LogCatalogFetchFailure(const std::string& errorCode)
{
    // Fetch failures keep the same reduced rate as the fetch's other steps, so the two can be
    // compared directly.
    event("fetchCatalog", "failure", errorCode, sampled);
}
void TrackHelper::LogStartupDataFetchInitiated()
{
    event("fetchStartupData", "initiated", {}, sampled);
}
void TrackHelper::LogStartupDataFetchSuccess()
{
    event("fetchStartupData", "success", {}, sampled);
}
void TrackHelper::LogStartupDataFetchFailure(const std::string& errorCode)
{
    event("fetchStartupData", "failure", errorCode, sampled);
}
void TrackHelper::LogCurrenciesAndGoodsFetchInitiated()
{
    event("fetchCurrenciesAndGoods", "initiated", {}, sampled);
}
void TrackHelper::LogCurrenciesAndGoodsFetchSuccess()
{
    event("fetchCurrenciesAndGoods", "success", {}, sampled);
}
void TrackHelper::LogCurrenciesAndGoodsFetchFailure(const std::string& errorCode)
{
    event("fetchCurrenciesAndGoods", "failure", errorCode, sampled);
}
void TrackHelper::LogPlayerDetailsFetchInitiated()
{
    event("fetchPlayerDetails", "initiated", {}, sampled);
}
void TrackHelper::LogPlayerDetailsFetchSuccess()
{
    event("fetchPlayerDetails", "success", {}, sampled);
}
void TrackHelper::LogPlayerDetailsFetchFailure(const std::string& errorCode)
{
    event("fetchPlayerDetails", "failure", errorCode, sampled);
}
void TrackHelper::LogScreenInitiated()
{
    // Screen steps are sent with rate 1, unlike the start-up and fetch steps above.
    event("screen", "initiated", {}, 1);
}
void TrackHelper::LogScreenSuccess()
{
    event("screen", "success", {}, 1);
}
void TrackHelper::LogScreenFailure(const std::string& errorCode)
{
    event("screen", "failure", errorCode, 1);
}

void TrackHelper::LogRealMoneyPurchaseInitiated()
{
    event("realMoneyPurchase", "initiated", {}, 1);
}
void TrackHelper::LogRealMoneyPurchaseCallPaymentProcessor()
{
    event("realMoneyPurchase", "callPaymentProcessor", {}, 1);
}
void TrackHelper::LogRealMoneyPurchaseScreenRejected()
{
    event("realMoneyPurchase", "screenRejected", {}, 1);
}
void TrackHelper::LogRealMoneyPurchaseSuccess()
{
    event("realMoneyPurchase", "success", {}, 1);
}
void TrackHelper::LogRealMoneyPurchaseCancelled()
{
    event("realMoneyPurchase", "cancelled", {}, 1);
}
void TrackHelper::LogRealMoneyPurchasePendingApproval()
{
    event("realMoneyPurchase", "pendingApproval", {}, 1);
}
void TrackHelper::LogRealMoneyPurchaseFailure(const Text& errorCode)
{
    // A missing code becomes an empty class, so the failure is still counted, only without a
    // cause.
    event("realMoneyPurchase", "failure", errorCode.value_or(""), 1);
}
void TrackHelper::LogRealMoneyPurchaseTemporaryFail(const std::string& reason)
{
    // The reason takes the class level, where a failure has its error code; the separate phylum
    // keeps temporary failures out of the final ones.
    event("realMoneyPurchase", "tempFail", reason, 1);
}
void TrackHelper::LogRealMoneyPurchaseSend()
{
    event("realMoneyPurchase", "send", {}, 1);
}
void TrackHelper::LogRealMoneyPurchaseRetrySend()
{
    // Retries have a phylum of their own, so first sends can be counted without them.
    event("realMoneyPurchase", "retrySend", {}, 1);
}
void TrackHelper::LogRealMoneyPurchaseHandle()
{
    event("realMoneyPurchase", "handle", {}, 1);
}
void TrackHelper::LogRealMoneyPurchaseRetryHandle()
{
    event("realMoneyPurchase", "retryHandle", {}, 1);
}
void TrackHelper::LogRealMoneyPurchaseRetryClose()
{
    event("realMoneyPurchase", "retryClose", {}, 1);
}
void TrackHelper::LogRealMoneyPurchaseWarning()
{
    event("realMoneyPurchase", "warning", {}, 1);
}
void TrackHelper::LogRealMoneyPurchaseReceiptRejected()
{
    event("realMoneyPurchase", "receiptRejected", {}, 1);
}
void TrackHelper::LogRealMoneyPurchaseFinished()
{
    event("realMoneyPurchase", "finished", {}, 1);
}
void TrackHelper::LogRealMoneyPurchaseSuccessPendingGrant()
{
    event("realMoneyPurchase", "successPendingGrant", {}, 1);
}
void TrackHelper::LogPurchaseRestoreInitiated()
{
    event("restorePurchases", "initiated", {}, 1);
}
void TrackHelper::LogPurchaseRestoreCompleted()
{
    event("restorePurchases", "completed", {}, 1);
}
void TrackHelper::LogPurchaseRestoreFailure(const Text& errorCode)
{
    event("restorePurchases", "failure", errorCode.value_or(""), 1);
}

// The transaction type becomes the class. A Gift, for example, is counted as virtualTransaction,
// initiated, Gift, followed by the game id and sku id.
void TrackHelper::LogVirtualTransactionInitiated(VirtualTransactionType type)
{
    // The starting value also serves any type that matches no case below, so the class is never
    // empty and the ids stay at the same levels for every type.
    const char* name = "General";
    switch (type) {
    case VirtualTransactionType::Purchase:
        name = "Purchase";
        break;
    case VirtualTransactionType::Gift:
        name = "Gift";
        break;
    case VirtualTransactionType::Spend:
        name = "Spend";
        break;
    case VirtualTransactionType::Reward:
        name = "Reward";
        break;
    case VirtualTransactionType::Exchange:
        name = "Exchange";
        break;
    case VirtualTransactionType::General:
        break;
    }
    event("virtualTransaction", "initiated", name, sampled);
}
void TrackHelper::LogVirtualTransactionWarning()
{
    event("virtualTransaction", "warning", {}, sampled);
}
void TrackHelper::LogVirtualTransactionSuccess()
{
    event("virtualTransaction", "success", {}, sampled);
}
void TrackHelper::LogVirtualTransactionRejected()
{
    // Rejections and the failures below carry rate 1, while initiated, warning and success carry
    // 0.01. Totals of the two groups can be compared only with the rate taken into account.
    event("virtualTransaction", "rejected", {}, 1);
}
void TrackHelper::LogVirtualTransactionInsufficientFunds()
{
    // The cause is a fixed label rather than an error code, so the three failures share one phylum
    // and differ only in class.
    event("virtualTransaction", "failure", "insufficientFunds", 1);
}
void TrackHelper::LogVirtualTransactionTooLarge()
{
    event("virtualTransaction", "failure", "tooLarge", 1);
}
void TrackHelper::LogVirtualTransactionEmpty()
{
    event("virtualTransaction", "failure", "empty", 1);
}

void TrackHelper::LogSyncTimeout()
{
    // For exceptions the kingdom names the problem itself, where events use it for the feature
    // concerned.
    exception("syncTimeout");
}
void TrackHelper::LogAfterVirtualTransactionAdjustmentNeeded()
{
    exception("virtualTransactionAdjustment");
}
void TrackHelper::LogOutOfSyncError()
{
    exception("outOfSyncError");
}
void TrackHelper::LogManagerNotStarted()
{
    exception("managerNotStarted");
}
void TrackHelper::LogClearData()
{
    exception("clearData");
}
void TrackHelper::LogDatabaseInitializationError()
{
    exception("databaseInitializationError");
}
void TrackHelper::LogParseError(const std::string& method)
{
    // The method name takes the phylum level, so parse errors can be told apart by where they
    // arose. An empty name would put the game id there instead.
    exception("parseError", method);
}
void TrackHelper::LogSignatureError(const std::string& method)
{
    exception("signatureError", method);
}

} // namespace economy
