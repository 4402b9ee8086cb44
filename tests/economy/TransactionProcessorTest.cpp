/*
 * Runs the polling that waits for a purchase to appear in the server's history, and the syncer
 * that offers purchases found there to the host. Process starts a wait on the scene clock; each
 * attempt requests the history and then looks for the transaction in the last list received. A
 * match is marked Processed and handed to the host, while twelve misses end in a warning. The
 * tests advance the clock by hand and read the host's calls with take, which is why the order of
 * waiting and taking matters.
 */
#include "economy/tasks/TransactionProcessor.h"
#include "economy/core/EconomyManager.h"
#include "economy/tasks/RealMoneyPurchaseSyncer.h"
#include "tests/economy/EconomySceneTest.h"

namespace economy {
namespace {

class TransactionProcessorTest : public EconomySceneTest {
public:
    platform::Ref<TransactionProcessor> processor = spawn<TransactionProcessor>();

    /// The service's history, as an answer to any of the processor's requests would leave it.
    void history(platform::List<std::shared_ptr<RealMoneyPurchase>> purchases)
    {
        TransactionProcessor::RealMoneyPurchaseHistoryListenerImpl(processor).OnSuccess(purchases);
    }
};

TEST_F(TransactionProcessorTest, APurchaseInTheHistoryIsProcessedAndHandedToTheHostOnce)
{
    storeReal("T1", TransactionStatus::Pending);
    // T0 must be passed over, and the second T1 must not cause a second hand-off.
    history({purchase("T0"), purchase("T1"), purchase("T1")});
    processor->Process(purchase("T1"), "T1");
    EXPECT_EQ(timesLogged("TRANSACTION_PROCESSOR: Attempting to process a transaction. id=T1"), 1);
    // The list is already there, yet nothing happens before the first attempt's wait of about five
    // seconds is over: silent at 4.9, done by 5.2.
    seconds(4.9);
    EXPECT_EQ(host->take(), "");
    seconds(0.3);
    EXPECT_EQ(storage.GetTransactionRecord("T1")->Status, TransactionStatus::Processed);
    EXPECT_EQ(host->take(), "HandlePurchase T1 ;");
    // Long enough for twelve attempts of about five seconds, so a wait that went on after the
    // match would show up.
    seconds(60);
    EXPECT_EQ(host->take(), "") << "only the first match, once";
    EXPECT_EQ(timesLogged("List did not contain transaction."), 0);
}

TEST_F(TransactionProcessorTest, AfterTwelvePollsWithoutItTheHostIsWarned)
{
    // No history is delivered in this test, so each attempt misses.
    processor->Process(purchase("T9", "coins_5"), "T9");
    // Each of the 24 waits may end a frame late on the scene clock.
    seconds(59.5);
    // At 59.5 seconds the twelfth request has been made but its list not yet examined, hence 12
    // requests and 11 misses, numbered 0 to 10.
    EXPECT_EQ(timesLogged("Attempting to fetch real money history from server."), 12);
    EXPECT_EQ(timesLogged("List did not contain transaction. id=T9,attempt="), 11);
    // "attempt=1" is also part of "attempt=10" and "attempt=11".
    for (int attempt = 0; attempt < 12; ++attempt)
        EXPECT_EQ(timesLogged("List did not contain transaction. id=T9,attempt=" + std::to_string(attempt)),
            attempt == 1        ? 2
                : attempt == 11 ? 0
                                : 1)
            << attempt;
    EXPECT_EQ(host->take(), "");
    // Brings the total to 61 seconds, past the nominal 60 plus the late frames, so attempt 11
    // misses and the warning follows.
    seconds(1.5);
    EXPECT_EQ(timesLogged("List did not contain transaction. id=T9,attempt=11"), 1);
    EXPECT_EQ(timesLogged("Unable to find transaction record after 12 attempts. Calling OnPurchaseWarning.."), 1);
    EXPECT_EQ(host->take(), "OnPurchaseWarning coins_5;");
}

TEST_F(TransactionProcessorTest, TheFacadeWaitsForAPurchaseOnItsOwnObjectAndGivesUpAfterTwelveFetches)
{
    EconomyManager& manager = EconomyManager::GetInstance();
    manager.HandleNonGrantedPurchase(purchase("T5", "coins_5"), "T5");
    // The facade puts the processor on its own scene object, so the test looks it up there instead
    // of spawning one.
    const auto waiting = manager.GetSceneObject()->component<TransactionProcessor>();
    ASSERT_TRUE(waiting);
    for (int poll = 1; poll <= 12; ++poll) {
        // Six seconds leave some slack over the five-second rhythm. The exact count also makes
        // sure that requests arrive one at a time, and the ASSERT protects the back() call below.
        ASSERT_TRUE(runUntil([&] { return service->of("FetchRealMoneyPurchases").size() == size_t(poll); }, 6));
        // A failed request uses up its attempt but does not end the wait.
        service->fail(service->of("FetchRealMoneyPurchases").back(), 500, "down");
    }
    // Lets the last attempt finish and leaves time for a thirteenth request, which must not come.
    seconds(4);
    EXPECT_EQ(service->of("FetchRealMoneyPurchases").size(), 12u);
    EXPECT_EQ(host->take(), "OnPurchaseWarning coins_5;");
    EXPECT_EQ(
        timesLogged("Error obtaining real money purchase history. code=ServerCommunicationError,message=down"), 12);
}

TEST_F(TransactionProcessorTest, AFailedHistoryFetchKeepsTheLastList)
{
    history({purchase("T1")});
    // The error must not clear the list delivered just before; otherwise Process would find
    // nothing at its first attempt.
    TransactionProcessor::RealMoneyPurchaseHistoryListenerImpl(processor).OnError(
        EconomyErrorCode::ServerCommunicationError, "down");
    EXPECT_EQ(
        timesLogged("Error obtaining real money purchase history. code=ServerCommunicationError,message=down"), 1);
    processor->Process(purchase("T1"), "T1");
    seconds(5.3);
    EXPECT_EQ(host->take(), "HandlePurchase T1 ;");
}

TEST_F(TransactionProcessorTest, TheSyncerOffersOnlyWhatTheHostHasNotFinished)
{
    // Reconciled purchases were granted and reported; offering them again would grant every past purchase twice.
    storeReal("pending", TransactionStatus::Pending);
    storeReal("processed", TransactionStatus::Processed);
    storeReal("incurred", TransactionStatus::Incurred);
    storeReal("finished", TransactionStatus::Finished);
    storeReal("failed", TransactionStatus::Failed);
    storeReal("reconciled", TransactionStatus::Reconciled);
    // Has no local record, but the server already calls it finished: it is added to storage and
    // not offered to the host.
    auto finishedElsewhere = purchase("unknown-finished");
    finishedElsewhere->PurchaseFinished = true;
    // Called directly as the listener of a history request. Pending, processed and incurred
    // records are offered, as is a purchase with no record; finished, failed and reconciled ones
    // are skipped. The host gets them in list order.
    RealMoneyPurchaseSyncer().OnSuccess({purchase("pending"), purchase("processed"), purchase("incurred"),
        purchase("finished"), purchase("failed"), purchase("reconciled"), finishedElsewhere, purchase("unknown")});
    frames(1);
    EXPECT_EQ(host->take(),
        "HandlePurchase pending ;HandlePurchase processed ;HandlePurchase incurred ;HandlePurchase unknown ;");
    EXPECT_EQ(timesLogged("Found real money purchase on the server not already in storage. Adding transaction record "
                          "to local storage. id=unknown-finished"),
        1);
    EXPECT_EQ(timesLogged("not already fully processed. transactionId=unknown-finished"), 0);
    EXPECT_EQ(timesLogged("Found real money purchase on the server not already fully processed in storage. "
                          "transactionId=processed"),
        1);
}

TEST_F(TransactionProcessorTest, TheSyncerOnlyLogsAnError)
{
    RealMoneyPurchaseSyncer().OnError(EconomyErrorCode::ServerCommunicationError, "down");
    // The syncer logs the error code as a number, 31, where the processor's listener logs the same
    // code by name.
    EXPECT_EQ(timesLogged("RealMoneyPurchaseSyncer: Error when trying to obtain the real money purchase history. "
                          "code=31,message=down"),
        1);
    // Gives a hand-off the same frame it gets in the test above, so the empty result means that
    // none was made.
    frames(1);
    EXPECT_EQ(host->take(), "");
}

} // namespace
} // namespace economy
