#include "economy/core/EconomyConfiguration.h"
#include "economy/core/EconomyListener.h"
#include "economy/core/EconomyManager.h"
#include "economy/model/TransactionRecord.h"
#include "economy/storage/LocalStorage.h"
#include "economy/transactions/EconomyTransactionManager.h"
#include "platform/net/WebRequest.h"
#include "sdk/services/QorvexConstants.h"
#include "services/identity/QdkManager.h"
#include "services/startup/InitializationManager.h"
#include "standin/core/Player.h"
#include "store/EconomyManager.h"
#include "tests/store/EconomyGameTest.h"
#include "tests/support/EconomyClaims.h"

namespace casino {
namespace {

using economy::TransactionStatus;

/// Hears the end of a start-up that the test runs itself.
class StartupEnd : public economy::StartupListener {
public:
    void OnSuccess() override { heard = "ok"; }
    void OnError(economy::EconomyErrorCode, const std::string& message) override { heard = "error " + message; }
    std::string heard;
};

/// Virtual transactions of the economy library in the running game, sent to the stand-in's economy service: the
/// host starts the library as a build with a client id does, and the test begins, incurs and commits through the
/// library's facade, as the game would.
class EconomyTransactionsGameTest : public EconomyGameTest {
public:
    static constexpr const char* createPath = "VirtualGoods/createTransaction";

    EconomyTransactionsGameTest()
    {
        startToLobby();
        closeDialogs();
        intercept();
    }

    /// Counts the transaction requests that reach the wire, and cuts the service off while asked. The engine drops
    /// the interceptor when it stops, so a restart sets it again.
    void intercept()
    {
        WebRequest::setInterceptor([this](WebRequest& request) {
            if (request.url().find(createPath) == std::string::npos)
                return;
            ++sends;
            if (!reachable)
                request.fail("Could not connect to the server");
        });
    }

    ~EconomyTransactionsGameTest() override { WebRequest::setInterceptor(nullptr); }

    /// Game config values the service publishes, signed as the rest.
    void gameConfig(const std::string& entries)
    {
        serve(R"({"settings": {"economy": {"game_config": {)" + entries + "}}}}");
    }

    /// Another device of the player's spent coins: the service holds fewer than this device believes.
    void spentElsewhere(int64_t coins)
    {
        server.withPlayer([&](standin::Player& player) {
            DataNode& balance = player.state("economy")["balance"][0];
            balance = balance.asLong() - coins;
        });
    }

    /// Starts the library again for the same player with a checkpoint the service has synced, which turns offline
    /// checkpoints on: what a game that keeps its own checkpoint passes.
    void startWithCheckpoint(int32_t lastSynced)
    {
        const sdk::SessionPtr& session = QdkManager::Instance()->Qsession();
        auto end = std::make_shared<StartupEnd>();
        library().Startup(static_cast<economy::Snid>(static_cast<int>(session->Snid)), session->Snuid.ToString(),
            session->Token, session->Qid.ToString(), session->PlayerId.ToString(), 600000, 1800000, lastSynced, end);
        waitFor("the start-up with checkpoints", [&end] { return !end->heard.empty(); });
        ASSERT_EQ(end->heard, "ok");
        ASSERT_GE(library().GetCurrentCheckpoint(), 0);
    }

    static economy::EconomyTransactionManager& manager() { return economy::EconomyTransactionManager::GetInstance(); }

    /// Begins a transaction that adds (or, below 0, takes) coins; commits it unless asked to leave it incurred.
    std::string change(int64_t coins, bool commit = true)
    {
        std::string id;
        if (coins >= 0) {
            id = beginClaim(server, coins);
        } else {
            id = library().BeginVirtualTransaction("test");
            library().ReduceVirtualCurrency(id, "coins", -coins);
        }
        if (commit)
            library().CommitTransaction(id);
        else
            library().IncurTransaction(id);
        return id;
    }

    int64_t serviceCoins()
    {
        int64_t coins = -1;
        server.withPlayer([&](standin::Player& player) { coins = player.state("economy").get("balance")[0].asLong(); });
        return coins;
    }

    static int64_t clientCoins() { return library().GetVirtualBalance("coins"); }

    static TransactionStatus status(const std::string& id)
    {
        const auto record = storage().GetTransactionRecord(id);
        return record ? record->Status : TransactionStatus::Failed;
    }

    /// Waits until nothing is queued or on its way, and the client holds what the service holds.
    void settled(const std::string& when)
    {
        waitFor("the queue to empty " + when,
            [] { return manager().QueuedRecords().empty() && !manager().IsSendingTransactionsToServer(); });
        EXPECT_EQ(clientCoins(), serviceCoins()) << when;
    }

    int sends = 0;
    bool reachable = true;

protected:
    void afterRestart() override { intercept(); }
};

TEST_F(EconomyTransactionsGameTest, WithoutCheckpointsEachCommitGoesAloneOrInBatchesAndTheBalancesAgree)
{
    switchOn();
    const int64_t start = serviceCoins();

    // One at a time: each commit sends at once, the next goes when the first is confirmed.
    const std::string granted = change(250);
    const std::string spent = change(-40);
    settled("after single sends");
    EXPECT_EQ(status(granted), TransactionStatus::Finished);
    EXPECT_EQ(status(spent), TransactionStatus::Finished);
    EXPECT_EQ(serviceCoins(), start + 210);
    EXPECT_EQ(sends, 2);

    // Batched: the third commit reaches the trigger and the three go in one request.
    gameConfig(R"("batch_virtual_transactions": "true", "virtual_transactions_queue_send_trigger": 3)");
    relaunch();
    ASSERT_TRUE(economy::EconomyConfiguration::GetInstance().GameConfig().BatchVirtualTransactions());
    sends = 0;
    change(5);
    change(6);
    EXPECT_EQ(manager().QueuedRecords().count(), 2);
    frames(5);
    EXPECT_EQ(sends, 0) << "below the trigger the batch waits";
    change(-7);
    settled("after a batch");
    EXPECT_EQ(sends, 1);
    EXPECT_EQ(serviceCoins(), start + 214);
}

TEST_F(EconomyTransactionsGameTest, WithCheckpointsTransactionsWaitIncurredUntilCommittedAndThenGoAloneOrBatched)
{
    switchOn();
    startWithCheckpoint(0);
    const int64_t start = serviceCoins();

    const std::string first = change(100, false);
    const std::string second = change(-30, false);
    EXPECT_EQ(status(first), TransactionStatus::Incurred);
    EXPECT_EQ(clientCoins(), start + 70) << "applied on the device at once";
    frames(5);
    EXPECT_EQ(sends, 0) << "incurred transactions wait for the game";
    library().CommitIncurredTransactions();
    settled("after committing singly");
    EXPECT_EQ(sends, 2);
    EXPECT_EQ(serviceCoins(), start + 70);
    EXPECT_EQ(library().GetLastSyncedCheckpoint(), library().GetCurrentCheckpoint());

    gameConfig(R"("batch_virtual_transactions": "true", "virtual_transactions_queue_send_trigger": 2)");
    relaunch();
    startWithCheckpoint(library().GetLastSyncedCheckpoint() < 0 ? 0 : library().GetLastSyncedCheckpoint());
    sends = 0;
    change(8, false);
    change(9, false);
    library().CommitIncurredTransactions();
    settled("after committing a batch");
    EXPECT_EQ(sends, 1);
    EXPECT_EQ(serviceCoins(), start + 87);
}

TEST_F(EconomyTransactionsGameTest, ATemporaryFailureKeepsTheQueueAndItGoesLater)
{
    switchOn();
    const int64_t start = serviceCoins();

    // The service answers 503 once: the record stays queued, and the next commit sends it first.
    server.disturb({.kind = standin::Disturbance::Kind::Fail, .path = createPath, .times = 1});
    const std::string kept = change(20);
    waitFor("the failed send", [] { return !manager().IsSendingTransactionsToServer(); });
    EXPECT_EQ(status(kept), TransactionStatus::Pending);
    EXPECT_EQ(manager().QueuedRecords().count(), 1);
    EXPECT_EQ(clientCoins(), start + 20);
    EXPECT_EQ(serviceCoins(), start);
    change(1);
    settled("after the 503");
    EXPECT_EQ(status(kept), TransactionStatus::Finished);
    EXPECT_EQ(serviceCoins(), start + 21);

    // Unreachable: the queue waits for the periodic sender once the service is back.
    allowError("Could not connect to the server");
    reachable = false;
    const std::string waiting = change(3);
    waitFor("the failed send", [] { return !manager().IsSendingTransactionsToServer(); });
    EXPECT_EQ(manager().QueuedRecords().count(), 1);
    reachable = true;
    seconds(61);
    settled("after the service came back");
    EXPECT_EQ(status(waiting), TransactionStatus::Finished);
    EXPECT_EQ(serviceCoins(), start + 24);
}

TEST_F(EconomyTransactionsGameTest, ARefusedTransactionIsPurgedWithTheIncurredOnesAndTheServicesBalanceRestored)
{
    switchOn();
    startWithCheckpoint(0);
    change(100, false);
    library().CommitIncurredTransactions();
    settled("before the refusal");
    const int64_t held = serviceCoins();

    // The device covers a spend that the service cannot, and a grant is still incurred behind it.
    spentElsewhere(held);
    const std::string overdrawn = change(-30, false);
    const std::string behind = change(50, false);
    EXPECT_EQ(clientCoins(), held + 20);
    expectError("EconomyManager::OnTransactionFailed");
    manager().CommitIncurredTransactions(library().GetCurrentCheckpoint() - 1, true);
    waitFor("the refusal", [&] { return !storage().GetTransactionRecord(overdrawn); });
    EXPECT_FALSE(storage().GetTransactionRecord(behind)) << "the incurred grant is purged too";
    EXPECT_TRUE(manager().IncurredRecords().empty());
    settled("after the refusal");
    EXPECT_EQ(clientCoins(), 0);
    waitFor("the game to hear of it",
        [this] { return timesLogged("ServerRejectedRequest. Reason: Insufficient funds") == 1; });

    // In a batch the refused entry and what follows it are purged; what stood before it is booked.
    gameConfig(R"("batch_virtual_transactions": "true", "virtual_transactions_queue_send_trigger": 3)");
    relaunch();
    change(40);
    settled("before the batch");
    const int heard = timesLogged("ServerRejectedRequest. Reason: Insufficient funds");
    spentElsewhere(40);
    sends = 0;
    change(4);
    change(-30);
    change(6);
    settled("after a batch with a refusal");
    EXPECT_EQ(sends, 1);
    EXPECT_EQ(serviceCoins(), 4);
    waitFor("the game to hear of it",
        [this, heard] { return timesLogged("ServerRejectedRequest. Reason: Insufficient funds") > heard; });
}

TEST_F(EconomyTransactionsGameTest, ARestartKeepsPendingAndIncurredRecordsAndSendsThem)
{
    switchOn();
    const int64_t start = serviceCoins();

    // Pending: committed while the service cannot be reached.
    allowError("Could not connect to the server");
    reachable = false;
    const std::string pending = change(15);
    waitFor("the failed send", [] { return !manager().IsSendingTransactionsToServer(); });
    EXPECT_EQ(status(pending), TransactionStatus::Pending);
    reachable = true;
    relaunch();
    EXPECT_EQ(status(pending), TransactionStatus::Pending);
    EXPECT_EQ(manager().QueuedRecords().count(), 1);
    EXPECT_EQ(clientCoins(), start + 15) << "still in the balance";
    seconds(61);
    settled("after the restart with a pending record");
    EXPECT_EQ(status(pending), TransactionStatus::Finished);
    EXPECT_EQ(serviceCoins(), start + 15);

    // Incurred: left uncommitted with checkpoints on; after the restart it waits, then goes when committed.
    startWithCheckpoint(0);
    const std::string incurred = change(25, false);
    relaunch();
    startWithCheckpoint(0);
    EXPECT_EQ(status(incurred), TransactionStatus::Incurred);
    EXPECT_EQ(manager().IncurredRecords().count(), 1);
    EXPECT_EQ(clientCoins(), start + 40);
    library().CommitIncurredTransactions();
    settled("after committing the kept record");
    EXPECT_EQ(status(incurred), TransactionStatus::Finished);
    EXPECT_EQ(serviceCoins(), start + 40);
}

} // namespace
} // namespace casino
