/*
 * Makes calls on the proxy and checks what the host's listener hears, when it hears it, and what
 * the service is then asked to do. Reports made on the proxy wait for the next frame and reach the
 * host in the order they were made, so the tests run frames by hand and then read the host's
 * journal. Reading it with take also empties it, and later checks count on that. HandlePurchase
 * goes further than the other reports: the host's answer at delivery decides whether the purchase
 * is finished with the service.
 */
#include "economy/tracking/MobileEconomyListenerProxy.h"
#include "economy/core/EconomyManager.h"
#include "tests/economy/EconomySceneTest.h"

#include <stdexcept>

namespace economy {
namespace {

/// The proxy in front of the host's listener, with an account started, so that a purchase the host takes can be
/// finished.
class MobileEconomyListenerProxyTest : public EconomySceneTest {
public:
    platform::Ref<MobileEconomyListenerProxy> proxy = spawn<MobileEconomyListenerProxy>();

    // A test that needs another listener, or none, calls SetListener again, and the new one
    // replaces the host.
    MobileEconomyListenerProxyTest() { proxy->SetListener(host); }
};

TEST_F(MobileEconomyListenerProxyTest, EveryReportReachesTheHostInTheNextFrameAndNotBefore)
{
    auto record = std::make_shared<TransactionRecord>(
        std::string("t-1"), platform::DateTime(), TransactionStatus::Pending, nullptr, std::string("test"));
    // Calling through the base reference reaches the proxy only by virtual dispatch, so a method
    // that merely shared a name without overriding would show up here.
    EconomyListener& library = *proxy;
    library.OnTransactionFailed(record, EconomyErrorCode::InsufficientCurrency, "InsufficientCurrency");
    library.OnTransactionWarning(record);
    library.OnTransactionFinished(record);
    library.OnRestoreNonConsumablePurchasesInitiated();
    library.OnRestoreNonConsumablePurchasesError(EconomyErrorCode::FailedToRestore, "no");
    library.OnPurchaseCancel("gems_100", {});
    library.OnPurchaseWarning("gems_100", {});
    library.OnPurchaseSuccessPendingGrant("gems_100", {});
    library.OnPurchaseError("gems_100", EconomyErrorCode::PurchaseRejected, "rejected", {});
    library.OnPurchaseFinished(purchase("p-1"));
    library.OnSyncFailed(EconomyErrorCode::ServerCommunicationError, "Could not sync data at this time.");
    library.OnSync(true);
    library.OnPurchasePendingApproval("gems_100");
    // Read before a frame has run, so a report passed straight through would fail here.
    EXPECT_EQ(host->take(), "");

    frames(1);
    EXPECT_EQ(host->take(),
        "OnTransactionFailed InsufficientCurrency InsufficientCurrency;OnTransactionWarning;OnTransactionFinished;"
        "OnRestoreNonConsumablePurchasesInitiated;OnRestoreNonConsumablePurchasesError FailedToRestore no;"
        "OnPurchaseCancel gems_100;OnPurchaseWarning gems_100;OnPurchaseSuccessPendingGrant gems_100;"
        "OnPurchaseError gems_100 PurchaseRejected rejected;OnPurchaseFinished p-1;"
        "OnSyncFailed ServerCommunicationError Could not sync data at this time.;OnSync full;"
        "OnPurchasePendingApproval gems_100;");
    frames(3);
    EXPECT_EQ(host->take(), "") << "each report is delivered once";

    // One line for each of the thirteen calls above; delivery adds no second line.
    EXPECT_EQ(timesLogged("MOBILE_ECONOMY_LISTENER_PROXY: Proxy Listener::"), 13);
    EXPECT_EQ(
        timesLogged("MOBILE_ECONOMY_LISTENER_PROXY: Proxy Listener::OnRestoreNonConsumablePurchasesInitiated"), 1);
}

TEST_F(MobileEconomyListenerProxyTest, HandlePurchaseAnswersFalseAtOnceAndFinishesWhatTheHostTook)
{
    const auto taken = storeReal("p-1", TransactionStatus::Processed);
    // The host has not been asked yet, so false says nothing about its answer, which comes a frame
    // later.
    EXPECT_FALSE(proxy->HandlePurchase(taken, "digest", {}));
    EXPECT_EQ(timesLogged("MOBILE_ECONOMY_LISTENER_PROXY: Proxy Listener::HandlePurchase"), 1);
    EXPECT_EQ(host->take(), "");
    frames(1);
    EXPECT_EQ(host->take(), "HandlePurchase p-1 digest;OnPurchaseFinished p-1;");
    EXPECT_EQ(service->of("FinishIAPPurchase").size(), 1u);

    host->takesPurchases = false;
    const auto refused = storeReal("p-2", TransactionStatus::Processed);
    proxy->HandlePurchase(refused, "digest", {});
    frames(1);
    EXPECT_EQ(host->take(), "HandlePurchase p-2 digest;");
    // The count still holds the call for p-1, so staying at 1 means that refusing p-2 sent
    // nothing.
    EXPECT_EQ(service->of("FinishIAPPurchase").size(), 1u);
    EXPECT_EQ(storage.GetTransactionRecord("p-2")->Status, TransactionStatus::Processed);
}

TEST_F(MobileEconomyListenerProxyTest, APurchaseTheHostFinishesItselfIsFinishedOnce)
{
    // The game grants and finishes the purchase inside HandlePurchase, and then says that it took it. The purchase may
    // be one the device keeps a record of, or one that only the service's history listed.
    host->onHandle = [](const std::shared_ptr<RealMoneyPurchase>& purchase) {
        // This runs during the delivery, before the host's answer gets back to the proxy, so the
        // purchase is already finished when the proxy acts on that answer.
        EconomyManager::GetInstance().FinishPurchase(purchase);
    };
    const auto stored = storeReal("p-1", TransactionStatus::Processed);
    for (const auto& bought : {stored, purchase("p-2")}) {
        const std::string id = *bought->TransactionIdentifier;
        // Cleared each round, so that the count of 1 belongs to this purchase alone.
        service->calls.clear();
        proxy->HandlePurchase(bought, "", {});
        frames(2);
        EXPECT_EQ(service->of("FinishIAPPurchase").size(), 1u) << id;
        EXPECT_EQ(host->take(), "HandlePurchase " + id + " ;OnPurchaseFinished " + id + ";");
    }
}

TEST_F(MobileEconomyListenerProxyTest, TheListenerSetWhenTheDeliveryFallsDueHearsIt)
{
    // Reported while the host is still set; the listener is looked up at delivery, not at the
    // call.
    proxy->OnSync(false);
    auto later = std::make_shared<HostListener>();
    proxy->SetListener(later);
    frames(1);
    EXPECT_EQ(host->take(), "");
    EXPECT_EQ(later->take(), "OnSync player;");
}

TEST_F(MobileEconomyListenerProxyTest, WithNoListenerTheReportIsDroppedAndLaterOnesStillArrive)
{
    proxy->SetListener(nullptr);
    proxy->OnSync(true);
    proxy->HandlePurchase(storeReal("p-1", TransactionStatus::Processed), "", {});
    frames(1);
    proxy->SetListener(host);
    // Frames with the host back in place show that the earlier reports were dropped and not held
    // for it.
    frames(2);
    EXPECT_EQ(host->take(), "");
    EXPECT_TRUE(service->of("FinishIAPPurchase").empty()) << "no purchase is finished for a host that did not hear";
    proxy->OnSync(true);
    frames(1);
    EXPECT_EQ(host->take(), "OnSync full;");
}

TEST_F(MobileEconomyListenerProxyTest, AHostThatFailsLosesOnlyThatReport)
{
    expectError("host fault");
    host->onHandle = [](const std::shared_ptr<RealMoneyPurchase>&) { throw std::runtime_error("host fault"); };
    proxy->HandlePurchase(storeReal("p-1", TransactionStatus::Processed), "", {});
    proxy->OnSync(true);
    frames(1);
    // The failed purchase gets no OnPurchaseFinished, while the OnSync waiting in the same frame
    // still arrives.
    EXPECT_EQ(host->take(), "HandlePurchase p-1 ;OnSync full;");
    proxy->OnPurchaseCancel("gems_100", {});
    frames(1);
    EXPECT_EQ(host->take(), "OnPurchaseCancel gems_100;");
}

TEST_F(MobileEconomyListenerProxyTest, NothingIsLoggedWhileTheLibraryLogIsOff)
{
    EconomyLog::DisableLogging();
    proxy->OnSync(true);
    // No frame is needed before counting, because the proxy logs during the call itself.
    EXPECT_EQ(timesLogged("Proxy Listener::"), 0);
}

} // namespace
} // namespace economy
