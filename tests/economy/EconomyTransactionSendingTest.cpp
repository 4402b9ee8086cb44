/*
 * Commits virtual transactions against a fake service and checks how the transaction manager
 * sends, confirms, keeps or drops them. A commit puts a record in the queue, one request at a time
 * carries the head of the queue, and a confirmation removes what was sent and starts the next
 * request. Each answer also brings the service's balance, on top of which the unconfirmed grants
 * are counted again. Incurred records are held apart from the queue. The initial status is static,
 * so a test that needs both kinds switches it between transactions.
 */
#include "economy/model/EconomyPlayerData.h"
#include "tests/economy/TransactionTest.h"

#include <gmock/gmock.h>

namespace economy {
namespace {

using testing::HasSubstr;

/// Writes down how a request ended.
class RecordingRequestListener : public GenericRequestListener {
public:
    // Grows with each answer in order, so one comparison can cover several requests.
    std::string heard;
    void OnSuccess() override { heard += "ok;"; }
    void OnError(EconomyErrorCode code, const std::string& message) override
    {
        heard += std::string(platform::enumName(code)) + " " + message + ";";
    }
};

class EconomyTransactionSendingTest : public TransactionTest {
public:
    /// The identifiers that one request carried.
    static std::string sent(const FakeRemoteService::Call& call)
    {
        // A single transaction travels as a parameter map and a batch as a list, so a call without
        // parameters must have a list.
        if (call.parameters)
            return call.parameters->at("transaction_identifier").as<std::string>();
        std::string text;
        for (const auto& value : *call.list)
            text += (text.empty() ? "" : " ") + value.as<JsonMap>()->at("transaction_identifier").as<std::string>();
        return text;
    }

    /// The service's answer to a batch: each sent transaction confirmed, or answered as the list says.
    static JsonMap batchAnswer(const FakeRemoteService::Call& call, const std::vector<const char*>& outcomes)
    {
        JsonList answers = newJsonList();
        for (size_t i = 0; i < call.list->size(); ++i) {
            // Outcomes match the sent transactions by position, and those past the end of the list
            // count as "ok". Any other word, such as "later", sets neither flag: not confirmed,
            // but not refused for good either.
            const char* outcome = i < outcomes.size() ? outcomes[i] : "ok";
            // Only the transaction's entry is taken from the confirmation, so its two zeros do not
            // matter; the balance of 500 comes from the player block below.
            JsonMap answer = confirmation((*call.list)[i].as<JsonMap>(), 0, 0)->at("virtual_transaction").as<JsonMap>();
            if (std::string(outcome) == "ok")
                answer->set("ok", true);
            else if (std::string(outcome) == "permanent")
                answer->set("permanent_failure", true);
            answers->push_back(answer);
        }
        return newJsonMap({{"virtual_transactions", answers}, {"player", playerBlock(500, 9)}});
    }
};

TEST_F(EconomyTransactionSendingTest, WithoutBatchingEachCommitSendsAtOnceAndEachConfirmationSendsTheNext)
{
    config({});
    const std::string first = commitGrant(1);
    ASSERT_EQ(service->calls.size(), 1u);
    EXPECT_EQ(service->calls[0].operation, "CreateVirtualTransaction");
    const std::string second = commitGrant(2);
    const std::string third = commitGrant(3);
    // The second and third commits wait in the queue, because the first is still unanswered.
    EXPECT_EQ(service->calls.size(), 1u) << "one send at a time";
    EXPECT_TRUE(manager.IsSendingTransactionsToServer());

    // The service's balances, with what it has not confirmed yet on top.
    service->succeed(service->calls[0], confirmation(service->calls[0].parameters, 201, 7));
    // The confirmed grant of 1 is already within the service's 201; only the waiting 2 and 3 are
    // added, which makes 206.
    EXPECT_EQ(storage.GetBalanceAmount("coins"), 201 + 2 + 3);
    EXPECT_EQ(storage.GetTransactionRecord(first)->Status, TransactionStatus::Finished);
    ASSERT_EQ(service->calls.size(), 2u);
    EXPECT_EQ(sent(service->calls[1]), second);
    service->succeed(service->calls[1], confirmation(service->calls[1].parameters, 203, 7));
    // Index 2 exists because the confirmation just before it sent the third transaction.
    service->succeed(service->calls[2], confirmation(service->calls[2].parameters, 206, 7));
    EXPECT_EQ(storage.GetBalanceAmount("coins"), 206);
    EXPECT_EQ(listener->heard, "finished " + first + ";finished " + second + ";finished " + third + ";");
    EXPECT_TRUE(manager.QueuedRecords().empty());
    EXPECT_FALSE(manager.IsSendingTransactionsToServer());
}

TEST_F(EconomyTransactionSendingTest, WithBatchingTheTriggerSendsUpToABatchAndEachConfirmedBatchTheNext)
{
    config({{"batch_virtual_transactions", std::string("true")}});
    for (int i = 0; i < 4; ++i)
        commitGrant(1);
    // Four commits stay below the trigger; the fifth sends all five in one request.
    EXPECT_TRUE(service->calls.empty());
    commitGrant(1);
    ASSERT_EQ(service->calls.size(), 1u);
    EXPECT_EQ(service->calls[0].list->size(), 5u);
    service->succeed(service->calls[0], batchAnswer(service->calls[0], {}));
    EXPECT_TRUE(manager.QueuedRecords().empty());

    manager.PauseSendingTransactions();
    for (int i = 0; i < 45; ++i)
        commitGrant(1);
    EXPECT_EQ(service->calls.size(), 1u);
    manager.UnpauseSendingTransactions();
    EXPECT_EQ(service->calls.size(), 1u) << "unpausing sends nothing by itself";
    manager.SendTransactionsToServer();
    // 45 queued transactions leave as 20, 20 and 5. Sending is asked for once, and each confirmed
    // batch brings the next, which is why the newest call is read again in every pass.
    for (const size_t size : {20u, 20u, 5u}) {
        ASSERT_EQ(service->calls.back().list->size(), size);
        service->succeed(service->calls.back(), batchAnswer(service->calls.back(), {}));
    }
    EXPECT_EQ(service->calls.size(), 4u);
    EXPECT_TRUE(manager.QueuedRecords().empty());
    // Exactly the service's balance, as nothing is left unconfirmed.
    EXPECT_EQ(storage.GetBalanceAmount("coins"), 500);
}

TEST_F(EconomyTransactionSendingTest, ABatchAnswerConfirmsUpToItsFirstEntryThatIsNotOk)
{
    config({{"batch_virtual_transactions", std::string("true")}});
    manager.PauseSendingTransactions();
    std::string id[5];
    for (auto& one : id)
        one = commitGrant(1);
    manager.UnpauseSendingTransactions();
    manager.SendTransactionsToServer();
    service->succeed(service->calls[0], batchAnswer(service->calls[0], {"ok", "ok", "later"}));
    // The fourth and fifth entries were answered "ok" but stay queued, because confirming stops at
    // the third. This keeps the queue in the order in which the transactions were made.
    EXPECT_EQ(ids(manager.QueuedRecords()), id[2] + " " + id[3] + " " + id[4]);
    EXPECT_EQ(listener->heard, "finished " + id[0] + ";finished " + id[1] + ";warning " + id[2] + ";");
    // The service's balance with the three unconfirmed grants on top.
    EXPECT_EQ(storage.GetBalanceAmount("coins"), 503);
    EXPECT_EQ(storage.GetTransactionRecord(id[1])->Status, TransactionStatus::Finished);

    manager.SendTransactionsToServer();
    // The queue now begins with id[2], so "ok" is for it and "permanent" for id[3]. The refusal
    // also takes id[4] with it, though its own entry says "ok": both records are removed rather
    // than finished, and the balance falls back to the plain 500.
    service->succeed(service->calls[1], batchAnswer(service->calls[1], {"ok", "permanent"}));
    EXPECT_TRUE(manager.QueuedRecords().empty());
    EXPECT_EQ(storage.GetTransactionRecord(id[2])->Status, TransactionStatus::Finished);
    EXPECT_FALSE(storage.GetTransactionRecord(id[3]));
    EXPECT_FALSE(storage.GetTransactionRecord(id[4]));
    EXPECT_EQ(storage.GetBalanceAmount("coins"), 500);
}

TEST_F(EconomyTransactionSendingTest, ARejectionPurgesQueueAndIncurredRecordsAndATemporaryFailureKeepsThem)
{
    config({});
    // Set for the incurred transaction only, and put back to Pending before commitGrant(), whose
    // record has to enter the queue.
    EconomyTransaction::SetInitialStatus(TransactionStatus::Incurred);
    auto incurred = manager.BeginTransaction(std::string("test"), 4, 0, false);
    incurred->GrantGood("hat", 1);
    ASSERT_TRUE(incurred->IncurTransaction());
    EconomyTransaction::SetInitialStatus(TransactionStatus::Pending);
    const std::string queued = commitGrant(10);

    // Status 500 counts as temporary: both records stay, the listener gets a warning, and the
    // balance is still the starting 100 plus the granted 10.
    service->fail(service->calls[0], 500, "busy");
    EXPECT_EQ(ids(manager.QueuedRecords()), queued);
    EXPECT_EQ(manager.IncurredRecords().size(), 1u);
    EXPECT_EQ(listener->heard, "warning " + queued + ";");
    EXPECT_EQ(storage.GetBalanceAmount("coins"), 110);

    manager.SendTransactionsToServer();
    ASSERT_EQ(service->calls.size(), 2u);
    listener->heard.clear();
    // Status 428 is a rejection. It drops the incurred record too, although that was never sent,
    // and its player block replaces the local balance without adding the grant: 90, not 100.
    service->fail(service->calls[1], 428, "rejected", newJsonMap({{"player", playerBlock(90, 1)}}));
    EXPECT_TRUE(manager.QueuedRecords().empty());
    EXPECT_TRUE(manager.IncurredRecords().empty());
    EXPECT_FALSE(storage.GetTransactionRecord(queued));
    EXPECT_FALSE(storage.GetTransactionRecord(incurred->TransactionIdentifier()));
    EXPECT_EQ(listener->heard, "failed ServerRejectedRequest rejected;");
    EXPECT_EQ(storage.GetBalanceAmount("coins"), 90) << "the service's data as they are";
    EXPECT_FALSE(manager.IsSendingTransactionsToServer());
}

TEST_F(EconomyTransactionSendingTest, AnAnswerThatDoesNotVerifyChangesNothing)
{
    config({}, true);
    const std::string id = commitGrant(10);
    JsonMap answer = confirmation(service->calls[0].parameters, 999, 9);
    // The nested map is shared with the answer, so this spoils the signature in place while the
    // identifier still matches.
    answer->at("virtual_transaction").as<JsonMap>()->set("transaction_verification_signature", std::string("0"));
    service->succeed(service->calls[0], answer);
    EXPECT_THAT(warnings(), HasSubstr("Detected unmatched transaction id or invalid signature on response."));
    EXPECT_EQ(ids(manager.QueuedRecords()), id);
    // Neither the 999 of the answer nor the confirmation is taken over. The transaction stays
    // queued and is reported with a warning, as after a temporary failure.
    EXPECT_EQ(storage.GetBalanceAmount("coins"), 110);
    EXPECT_EQ(listener->heard, "warning " + id + ";");
}

TEST_F(EconomyTransactionSendingTest, ARestartKeepsPendingAndIncurredRecords)
{
    // With sending suppressed the committed transaction stays pending, which is the state to be
    // carried over the restart.
    config({{"suppress_virtual_transactions", std::string("true")}});
    const std::string pending = commitGrant(10);
    EconomyTransaction::SetInitialStatus(TransactionStatus::Incurred);
    auto transaction = manager.BeginTransaction(std::string("test"), 2, 0, false);
    transaction->GrantGood("hat", 1);
    ASSERT_TRUE(transaction->IncurTransaction());
    // Written before the storage is disposed of, so that the records are there to be read back.
    storage.SaveTransactionsToDisk();

    manager.Clear();
    storage.OnDispose();
    restart();
    ASSERT_TRUE(storage.Startup("player-1"));
    // The manager sorts the stored records into its queue and its incurred list again, so the
    // storage has to be started first.
    manager.Startup();
    EXPECT_EQ(ids(manager.QueuedRecords()), pending);
    EXPECT_EQ(ids(manager.IncurredRecords()), transaction->TransactionIdentifier());
}

TEST_F(EconomyTransactionSendingTest, ABatchSizeBelowOneSendsOneAndTheSenderCarriesOn)
{
    config({});
    // A size of 0 is treated as 1; an empty request would leave the queue waiting for good.
    manager.OverrideTransactionMaxBatchSize(0);
    commitGrant(1);
    ASSERT_EQ(service->calls.size(), 1u);
    service->fail(service->calls[0], 500);
    // The failure also has to release the sender, or the next call would count as a second send
    // and do nothing.
    EXPECT_FALSE(manager.IsSendingTransactionsToServer());
    manager.SendTransactionsToServer();
    EXPECT_EQ(service->calls.size(), 2u);
}

TEST_F(EconomyTransactionSendingTest, ClearingAllDataLeavesNothingToSend)
{
    config({{"batch_virtual_transactions", std::string("true")}});
    commitGrant(1);
    EconomyTransaction::SetInitialStatus(TransactionStatus::Incurred);
    auto transaction = manager.BeginTransaction(std::string("test"), 2, 0, false);
    transaction->GrantGood("hat", 1);
    ASSERT_TRUE(transaction->IncurTransaction());
    ASSERT_TRUE(manager.HasTransactions());

    EconomyManager::GetInstance().ClearAllData();
    warnings();
    EXPECT_FALSE(manager.HasTransactions());
    // The service is started again so that an empty list of calls proves there was nothing to
    // send, not merely that the service was stopped.
    RemoteServiceFactory::GetInstance().Start();
    manager.CommitIncurredTransactions(10, false);
    manager.SendTransactionsToServer();
    EXPECT_TRUE(service->calls.empty());
}

TEST_F(EconomyTransactionSendingTest, ClearingTheManagerWhileASendIsUnansweredLeavesTheNextSessionFreeToSend)
{
    config({});
    const std::string first = commitGrant(1);
    ASSERT_TRUE(manager.IsSendingTransactionsToServer());
    // The pause is part of what Clear() has to undo: nothing below unpauses, and yet the next
    // commit sends.
    manager.PauseSendingTransactions();

    // The answer never comes: the library is cleared, as a wipe or a new engine clears it, before it arrives.
    manager.Clear();
    EXPECT_FALSE(manager.IsSendingTransactionsToServer());
    // The record still pending is taken back and goes first.
    manager.Startup();
    commitGrant(2);
    ASSERT_EQ(service->calls.size(), 2u);
    // The new commit triggers the request, but the older record is at the head of the queue and is
    // the one it carries.
    EXPECT_EQ(sent(service->calls[1]), first);
}

TEST_F(EconomyTransactionSendingTest, ARevertOnTheServiceRetracksTheIncurredRecordsOrClearsEverything)
{
    config({{"suppress_virtual_transactions", std::string("true")}});
    // Hides the fixture's listener of the same name, which is reached below as this->listener.
    auto listener = std::make_shared<RecordingRequestListener>();
    EconomyManager& economy = EconomyManager::GetInstance();
    // Refused before a request is made. The refusal appears in the log only; this listener hears
    // nothing, as the expected text at the end starts with the later "ok;".
    economy.DiscardServerTransactionsAndCommitIncurred(listener);
    EXPECT_THAT(warnings(), HasSubstr("Multi-device offline synchronization not enabled"));
    EXPECT_TRUE(service->calls.empty());

    // The current checkpoint is ahead of the last synced one, and the request asks to go back to
    // the latter, checkpoint 1.
    player->SetCurrentCheckpoint(2);
    player->SetLastSyncedCheckpoint(1);
    EconomyTransaction::SetInitialStatus(TransactionStatus::Incurred);
    const std::string id = economy.BeginVirtualTransaction("test");
    manager.GrantGood(id, "hat", 1);
    manager.IncurTransaction(id);
    economy.DiscardServerTransactionsAndCommitIncurred(listener);
    ASSERT_EQ(service->calls.size(), 1u);
    EXPECT_EQ(JsonText::Write(service->calls[0].parameters), R"({"track":-1,"checkpoint":1})");
    service->succeed(service->calls[0], JsonText::ReadMap(R"({"player":{"track":7}})"));
    // The incurred record is kept and moved to the track from the answer, the same one the storage
    // now has.
    EXPECT_EQ(manager.IncurredRecords().front()->Track, 7);
    EXPECT_EQ(storage.GetTrack(), 7);

    // Both failures have status 400; the code field of the answer tells them apart.
    // INVALID_TRACK_CHECKPOINT is heard as InvalidRevertCheckpointError, the other as
    // ServerCommunicationError.
    for (const char* code : {"", "INVALID_TRACK_CHECKPOINT"}) {
        economy.DiscardServerTransactionsAndCommitIncurred(listener);
        service->fail(service->calls.back(), 400, "bad", newJsonMap({{"code", std::string(code)}}));
        // Each pass restores the synced state and starts the service, so that the next request can
        // be made and answered.
        EconomyManagerTestAccess::synced(this->listener);
        service->Start();
    }
    // An answer without a player block is an error even though the request succeeded, and is heard
    // as ParseError.
    service->succeed(service->calls[0], newJsonMap());
    EXPECT_EQ(listener->heard,
        "ok;ServerCommunicationError bad;InvalidRevertCheckpointError bad;"
        "ParseError No player data in response;");
    EXPECT_FALSE(manager.HasTransactions());
    warnings();
}

} // namespace
} // namespace economy
