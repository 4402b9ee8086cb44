/*
 * Drives the periodic tasks by moving the scene's clock with seconds() and frames(), then checks
 * counts of log messages, the callbacks the host received and the calls the service recorded.
 * Intervals go in as milliseconds and are kept as seconds, with lower limits that apply outside
 * developer mode. No reply comes by itself: a test ends a request by calling its listener, or fail
 * and succeed on the service. Log counts grow through a test until forgetLoggedMessages() is
 * called, whereas host->take() empties what it returns.
 */
#include "economy/tasks/PeriodicSync.h"
#include "economy/core/JsonText.h"
#include "economy/model/Counter.h"
#include "economy/tasks/PeriodicCounterSender.h"
#include "economy/tasks/PeriodicEventSender.h"
#include "economy/tasks/PeriodicTransactionSave.h"
#include "economy/tasks/PeriodicTransactionSender.h"
#include "tests/economy/EconomySceneTest.h"

#include <stdexcept>

namespace economy {
namespace {

using PeriodicSyncTest = EconomySceneTest;

TEST_F(PeriodicSyncTest, SyncIntervalsHaveTheirFloorsOutsideDeveloperMode)
{
    // The first two numbers are milliseconds as passed in, and the Seconds fields are what the
    // task keeps. disabledWarnings serves for two messages, since both syncs are switched off
    // together.
    struct Case {
        int64_t player, full;
        bool developer;
        int64_t playerSeconds, fullSeconds;
        int playerWarnings, fullWarnings, disabledWarnings;
    };
    auto sync = spawn<PeriodicSync>();
    // A negative player interval turns off both syncs, so the full one becomes 0 with no floor
    // warning. 300000 and 600000 are 300 and 600 seconds and are raised to 600 and 1800. A player
    // value exactly on the floor passes silently. A full interval of -5 does not turn off the full
    // sync alone but is raised to 1800. Developer mode keeps 5 and 0 as given.
    for (const Case& c : {
             Case{-1, 600000, false, 0, 0, 0, 0, 1},
             Case{300000, 600000, false, 600, 1800, 1, 1, 0},
             Case{600000, -5, false, 600, 1800, 0, 1, 0},
             Case{1800000, 21600000, false, 1800, 21600, 0, 0, 0},
             Case{5000, 0, true, 5, 0, 0, 0, 0},
         }) {
        // One log serves all the cases; without this the second case would still count the
        // "Disabled" messages of the first.
        forgetLoggedMessages();
        EconomyConfiguration::GetInstance().SetDeveloperMode(c.developer);
        sync->ResetInterval(c.player, c.full);
        EXPECT_EQ(sync->interval(), c.playerSeconds) << c.player;
        EXPECT_EQ(sync->fullSyncInterval(), c.fullSeconds) << c.full;
        EXPECT_EQ(timesLogged("Player Data Sync Interval can't be less than 10 minutes. Adjusting to 10 minutes."),
            c.playerWarnings);
        EXPECT_EQ(
            timesLogged("Full Sync Interval can't be less than 30 minutes. Adjusting to 30 minutes."), c.fullWarnings);
        EXPECT_EQ(timesLogged("economy::PeriodicSync: Player Data Sync Is Disabled"), c.disabledWarnings);
        EXPECT_EQ(timesLogged("economy::PeriodicSync: Full Sync Is Disabled."), c.disabledWarnings);
    }
    // This task needs both intervals, so the form with a single one throws instead of guessing the
    // other.
    EXPECT_THROW(sync->ResetInterval(600000), std::logic_error);
}

TEST_F(PeriodicSyncTest, ADisabledSyncNeverStarts)
{
    auto sync = spawn<PeriodicSync>();
    sync->ResetInterval(-1, -1);
    // The reset before this is what turns the sync off; StartTask then logs the reason and returns
    // without running anything.
    sync->StartTask(-1);
    EXPECT_FALSE(sync->isRunning());
    EXPECT_EQ(timesLogged("economy::PeriodicSync: Interval less than 0, not starting"), 1);
}

TEST_F(PeriodicSyncTest, ThePlayerIsSyncedEachIntervalAndEverythingOnceTheFullIntervalHasPassed)
{
    // Without the floors, so that the full sync falls between two cycles rather than on one.
    EconomyConfiguration::GetInstance().SetDeveloperMode(true);
    auto sync = spawn<PeriodicSync>();
    // The mark starts at the task's creation, so the first full sync is counted from there and not
    // from the first cycle.
    const platform::DateTime created = sync->lastFullSyncTime();
    // Cycles fall at 600, 1200 and 1800 seconds. The full sync is due after 1500, so the cycle at
    // 1800 is the first to find it due, and it runs in place of the player sync.
    sync->ResetInterval(600000, 1500000);
    sync->StartTask(-1);
    // The extra half second puts the checks clearly after a cycle and not on its edge.
    // StartTask(-1) makes the first cycle wait a whole interval.
    seconds(600.5);
    EXPECT_EQ(timesLogged("economy::PeriodicSync: Periodic Sync Task Starting...."), 1);
    EXPECT_EQ(timesLogged("economy::PeriodicSync: Sync player data"), 1);
    EXPECT_EQ(timesLogged("SEND_TRANSACTIONS: Pause sending transactions."), 1);
    // Stands in for the service's reply. Sending of transactions was paused when the sync began
    // and resumes here.
    PeriodicSync::FetchPlayerDetailsGenericRequestListener().OnSuccess();
    EXPECT_EQ(timesLogged("SEND_TRANSACTIONS: Unpause sending transactions."), 1);
    EXPECT_EQ(timesLogged("Re-sync of inventory & balances complete"), 1);
    EXPECT_EQ(host->take(), "OnSync player;");

    seconds(1200);
    EXPECT_EQ(timesLogged("economy::PeriodicSync: Sync player data"), 2);
    EXPECT_EQ(timesLogged("economy::PeriodicSync: Sync full data"), 1);
    // The time the full sync began, not the time its reply came in. On success the listener stores
    // this as the new mark.
    const platform::DateTime began = created + platform::TimeSpan::fromSeconds(1800);

    // A failed full sync leaves the mark, so the next cycle tries everything again.
    expectError("Failed to re-sync startup data - failed with error: ServerCommunicationError - timed out");
    PeriodicSync::FetchStartupDataGenericRequestListener(sync, began)
        .OnError(EconomyErrorCode::ServerCommunicationError, "timed out");
    EXPECT_EQ(host->take(), "OnSyncFailed ServerCommunicationError Could not sync data at this time.;");
    EXPECT_EQ(sync->lastFullSyncTime(), created);
    // At 2400 seconds the mark is still the creation time, so the full sync is due once more and
    // the player count stays at 2.
    seconds(600);
    EXPECT_EQ(timesLogged("economy::PeriodicSync: Sync full data"), 2);

    PeriodicSync::FetchStartupDataGenericRequestListener(sync, began).OnSuccess();
    EXPECT_EQ(sync->lastFullSyncTime(), began);
    EXPECT_EQ(host->take(), "OnSync full;");
    // Waits on the scene clock drift a little behind the device's over an hour.
    seconds(650);
    // This cycle comes at about 3000 seconds, 1200 after the new mark and short of 1500, so only
    // the player is synced.
    EXPECT_EQ(timesLogged("economy::PeriodicSync: Sync player data"), 3);
    EXPECT_EQ(timesLogged("economy::PeriodicSync: Sync full data"), 2);
}

TEST_F(PeriodicSyncTest, APlayerSyncErrorIsReportedAsACommunicationErrorWhateverTheServiceSaid)
{
    expectError("Failed to re-sync inventory & balances - failed with error: ServerRejectedRequest - no");
    PeriodicSync::FetchPlayerDetailsGenericRequestListener().OnError(EconomyErrorCode::ServerRejectedRequest, "no");
    // The log keeps the service's own code and message, while the host gets the general code and a
    // fixed text.
    EXPECT_EQ(host->take(), "OnSyncFailed ServerCommunicationError Could not sync data at this time.;");
}

TEST_F(PeriodicSyncTest, SendersHaveTheirFloorsOutsideDeveloperMode)
{
    auto events = spawn<PeriodicEventSender>();
    auto transactions = spawn<PeriodicTransactionSender>();
    auto counters = spawn<PeriodicCounterSender>();
    EXPECT_EQ(events->interval(), 60);
    EXPECT_EQ(transactions->interval(), 60);
    EXPECT_EQ(counters->interval(), 180);
    EXPECT_EQ(spawn<PeriodicTransactionSave>()->interval(), 30);

    events->ResetInterval(0);
    EXPECT_EQ(events->interval(), 60);
    EXPECT_EQ(timesLogged("Event Sender Interval can't be less than 1 minute. Adjusting to 1 minute."), 1);
    transactions->ResetInterval(30000);
    EXPECT_EQ(transactions->interval(), 60);
    EXPECT_EQ(timesLogged("Transaction Sender Interval can't be less than 1 minute. Adjusting to 1 minute."), 1);
    counters->ResetInterval(100000);
    EXPECT_EQ(counters->interval(), 180);
    EXPECT_EQ(timesLogged("COUNTER_SENDER_TIMER: Adjusting counter sender timer interval to 3 minutes."), 1);
    // A negative value is not raised to the floor: 100000, which is 100 seconds, became 180, but
    // -5 becomes 0.
    counters->ResetInterval(-5);
    EXPECT_EQ(counters->interval(), 0);

    // A longer interval restarts a running sender at once.
    transactions->StartTask(-1);
    // StartTask(-1) alone would wait out its interval, so the cycle seen two frames later comes
    // from the restart that this reset makes.
    transactions->ResetInterval(120000);
    EXPECT_EQ(transactions->interval(), 120);
    frames(2);
    EXPECT_EQ(timesLogged("economy::PeriodicTransactionSender: Process virtual transactions"), 1);

    EconomyConfiguration::GetInstance().SetDeveloperMode(true);
    events->ResetInterval(5000);
    EXPECT_EQ(events->interval(), 5);
    counters->ResetInterval(0);
    EXPECT_EQ(counters->interval(), 0);
}

TEST_F(PeriodicSyncTest, EachSenderCycleOffersEveryProcessedPurchaseButAdvancesOnlyOneOfEachOtherState)
{
    // The order of storing matters: N1, F1 and X1 are the first of their states, and they are the
    // ones the cycles advance.
    storeReal("P1", TransactionStatus::Processed);
    storeReal("P2", TransactionStatus::Processed);
    storeReal("N1", TransactionStatus::Pending);
    storeReal("N2", TransactionStatus::Pending);
    storeReal("N3", TransactionStatus::Pending);
    storeReal("F1", TransactionStatus::Finished);
    storeReal("F2", TransactionStatus::Finished);
    // A failure the store reported is sent to the service; one without its message would be closed at once.
    storeReal("X1", TransactionStatus::Failed)->XData = newJsonMap({{"error_message", "declined"}});
    auto sender = spawn<PeriodicTransactionSender>();
    for (int cycle = 1; cycle <= 2; ++cycle) {
        // Called directly instead of through StartTask, so that the loop counter equals the number
        // of cycles.
        sender->ProcessRealMoneyTransactions();
        frames(1);
        // Reading empties the record, so both purchases must be offered anew in the second cycle;
        // nothing has completed them in between.
        EXPECT_EQ(host->take(), "HandlePurchase P1 ;HandlePurchase P2 ;") << cycle;
        EXPECT_EQ(timesLogged("Process real money purchase in Processed State: P1"), cycle);
        EXPECT_EQ(timesLogged("Process real money purchase in Pending State: N1"), cycle);
        EXPECT_EQ(timesLogged("Process real money purchase in Finished State: F1"), cycle);
        EXPECT_EQ(timesLogged("Process real money purchase in Failed State: X1"), cycle);
    }
    // N1 and F1 have not left their states after two cycles, so the purchases behind them still
    // wait.
    EXPECT_EQ(timesLogged("Pending State: N2"), 0);
    EXPECT_EQ(timesLogged("Finished State: F2"), 0);
    std::string sent;
    // No call gets a reply, so F1 and X1 keep their states and go out again in the second cycle.
    // Within a cycle the order is pending, finished, failed.
    for (const auto& call : service->calls)
        sent += call.operation + " "
            + DictionaryUtils::GetString(call.parameters, "transaction_identifier").value_or("") + ";";
    // The store front sends the first pending purchase once while its create is on its way.
    EXPECT_EQ(sent,
        "CreateIAPPurchase N1;FinishIAPPurchase F1;FailIAPPurchase X1;"
        "FinishIAPPurchase F1;FailIAPPurchase X1;");
}

TEST_F(PeriodicSyncTest, AWebPurchaseWithoutARequestIdIsResumedUnderItsTransactionId)
{
    // The mode has to be set before the sender runs. In this mode the sender looks for a request
    // id, and as the stored purchase has none it resumes with the transaction id.
    EconomyConfiguration::GetInstance().Initialize("1.0", 1, 2, PurchaseProcessingMode::WebPayments, "scene-key");
    storeReal("N1", TransactionStatus::Pending);
    spawn<PeriodicTransactionSender>()->ProcessRealMoneyTransactions();
    EXPECT_EQ(timesLogged("RequestId is null. Using TransactionId instead."), 1);
}

TEST_F(PeriodicSyncTest, CountersAreSentWhenThereAreAnyAndKeptWhenTheSendFails)
{
    auto sender = spawn<PeriodicCounterSender>();
    // StartTask(0) does not wait for the interval, and two frames are enough for exactly one
    // cycle. Each start in this test therefore stands for one attempt.
    sender->StartTask(0);
    frames(2);
    EXPECT_EQ(
        timesLogged("Are new counters present? False Are pending counters present?  False Should we sync? False"), 1);
    EXPECT_TRUE(service->of("StoreCounters").empty());

    storage.AddCounter(Counter("spins", 3, platform::DateTime(2026, 2, 4)));
    sender->StartTask(0);
    frames(2);
    EXPECT_EQ(
        timesLogged("Are new counters present? True Are pending counters present?  False Should we sync? True"), 1);
    ASSERT_EQ(service->of("StoreCounters").size(), 1u);
    // Counters are grouped under their date, with the name and value inside.
    EXPECT_EQ(JsonText::Write(service->of("StoreCounters")[0].parameters), R"({"2026-02-04":{"spins":3}})");
    // The failed send must not lose the counters: the next start sends StoreCounters again
    // although no counter was added.
    service->fail(service->of("StoreCounters")[0], 500);
    EXPECT_EQ(timesLogged("Failed to send counters to server - write data to disk for retry in the future"), 1);

    sender->StartTask(0);
    frames(2);
    ASSERT_EQ(service->of("StoreCounters").size(), 2u) << "the pending counters go out again";
    service->succeed(service->of("StoreCounters")[1]);
    EXPECT_EQ(timesLogged("Counter data sent to remote service successfully"), 1);
    // The collection is empty only after the service has confirmed; until then the counters stay
    // available for another attempt.
    EXPECT_TRUE(storage.IsCountersCollectionEmpty());
}

} // namespace
} // namespace economy
