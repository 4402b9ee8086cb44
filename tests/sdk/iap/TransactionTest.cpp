/*
 * Follows a transaction from the moment it is saved to its outcome: cancelled, rejected,
 * completed, or left waiting in the retry queue. The fixture builds a real queue, request list and
 * factory over a scripted payments service and recording doubles. A test sets the back end's
 * verdict, makes a transaction in a given state and saves it, then looks at the purchaser's
 * events, the request list, the queue and the log. The last tests cover identity and the queue's
 * own limits.
 */
#include "platform/base/Files.h"
#include "sdk/iap/InAppPurchaseSettings.h"
#include "sdk/iap/PurchaseRequests.h"
#include "sdk/iap/TransactionFactory.h"
#include "sdk/iap/TransactionQueue.h"
#include "tests/sdk/iap/IapTestDoubles.h"
#include "tests/support/SceneTest.h"

#include <gmock/gmock.h>

namespace iap {
namespace {

using State = Transaction::TransactionState;
using testing::ElementsAre;
using testing::IsEmpty;

class TransactionTest : public casino::SceneTest {
public:
    TransactionTest()
    {
        // The queue and the factory were given this same object and are built before this body
        // runs, so these values take effect through the shared pointer. Short delays keep the
        // retry test to a few seconds.
        settings->TransactionRetryInitialDelay = 1;
        settings->TransactionRetryInterval = 1;
        settings->TransactionMaxRetries = 3;
        // Gives the list one entry, so a test can tell whether saving removed it, kept it or
        // marked it as failed.
        requests->Add(request);
    }
    ~TransactionTest() override { platform::Files::removeFolder(folder); }

    TransactionPtr made(State state, const std::string& id = "GPA.1")
    {
        const TransactionPtr transaction = factory.CreateTransaction();
        // This also copies the request's id into the transaction, which links the two when the
        // transaction is saved.
        transaction->SetPurchaseRequest(request);
        transaction->ProductId = request->ProductId;
        transaction->TransactionId = id;
        transaction->State = state;
        return transaction;
    }

    void save(const TransactionPtr& transaction)
    {
        const sdk::Task<> saved = transaction->Save();
        // A failed ASSERT leaves this helper only; the calling test goes on with its own checks.
        ASSERT_TRUE(runUntil([&] { return saved.IsCompleted(); }));
    }

    // The order of these members matters: they are initialised from top to bottom, and the queue,
    // the request list and the factory are built from those above them.
    const std::string folder = *platform::Files::makeTemporaryFolder();
    std::shared_ptr<InAppPurchaseSettings> settings = std::make_shared<InAppPurchaseSettings>();
    std::shared_ptr<RecordingPurchaser> purchaser = std::make_shared<RecordingPurchaser>();
    std::shared_ptr<ScriptedPaymentsService> payments = std::make_shared<ScriptedPaymentsService>();
    std::shared_ptr<RecordingLogService> log = std::make_shared<RecordingLogService>();
    std::shared_ptr<TransactionQueue> queue = std::make_shared<TransactionQueue>(settings, log, nullptr);
    std::shared_ptr<PurchaseRequests> requests = std::make_shared<PurchaseRequests>(purchaser, log, folder);
    PurchaseRequestPtr request = PurchaseRequest::CreateRequest("store.coins5", sdk::JsonObject{{"ref", "r"}});
    TransactionFactory factory{purchaser, queue, payments, requests, log, nullptr, settings};
};

TEST_F(TransactionTest, ACancelledPurchaseForgetsItsRequestWithoutAskingTheBackEnd)
{
    const TransactionPtr transaction = made(State::Cancelled);
    EXPECT_EQ(transaction->RequestId, request->RequestId);
    save(transaction);
    EXPECT_THAT(purchaser->events, ElementsAre("cancelled GPA.1"));
    EXPECT_THAT(requests->requests(), IsEmpty());
    // A cancelled purchase has no receipt to check, so the payments service is never called.
    EXPECT_EQ(payments->validations, 0);
}

TEST_F(TransactionTest, ARejectedReceiptFailsAndMarksItsRequest)
{
    expectError("Server receipt validation failed for transactionId=GPA.1.  Response={\"status\":false");
    payments->verdict = sdk::JsonObject{{"status", false}, {"reason", "replayed"}};
    const TransactionPtr transaction = made(State::Completed);
    save(transaction);
    // The transaction went in as Completed; it is the back end's refusal that turns it into
    // Failed.
    EXPECT_EQ(transaction->State, State::Failed);
    EXPECT_EQ(transaction->Error, Transaction::TransactionError::ReceiptValidationError);
    EXPECT_EQ(transaction->Status, InAppPurchaseStatus::ReceiptValidationError);
    EXPECT_EQ(transaction->ErrorMessage, "Server receipt validation failed");
    EXPECT_THAT(purchaser->events, ElementsAre("failed GPA.1"));
    // Unlike a cancelled one, a failed purchase keeps its request and flags it.
    ASSERT_EQ(requests->requests().size(), 1u);
    EXPECT_TRUE(requests->requests()[0]->Failed);
    EXPECT_THAT(log->messages(), ElementsAre("server_validation_failed"));
}

TEST_F(TransactionTest, AValidReceiptCompletesAndAnEmptyAnswerWaitsForARetry)
{
    payments->verdict = sdk::JsonObject{{"status", true}};
    save(made(State::Completed, "GPA.ok"));
    EXPECT_THAT(purchaser->events, ElementsAre("completed GPA.ok"));

    expectError("Server receipt validation could not be completed for transactionId=GPA.2");
    // An answer without a status is no verdict, which differs from a status of false. The
    // transaction stays Completed, the purchaser gets a warning and the queue takes the
    // transaction for a later try.
    payments->verdict = sdk::JsonObject();
    const TransactionPtr waiting = made(State::Completed, "GPA.2");
    save(waiting);
    EXPECT_EQ(waiting->State, State::Completed);
    EXPECT_EQ(purchaser->events.back(), "warning: Empty validation response. GPA.2");
    EXPECT_EQ(queue->count(), 1);
    // Its request stays until the purchase is finished.
    EXPECT_EQ(requests->requests().size(), 1u);
}

TEST_F(TransactionTest, TransactionsAreTheSameByTheirStoreIdAlone)
{
    const TransactionPtr a = made(State::Completed, "GPA.7");
    const TransactionPtr b = made(State::Failed, "GPA.7");
    b->ProductId = "other";
    EXPECT_TRUE(a->Equals(*b));
    // Two empty ids do not match, so transactions that have no store id yet are not taken for one
    // another. Their hash is 0 all the same.
    EXPECT_FALSE(made(State::Completed, "")->Equals(*made(State::Completed, "")));
    EXPECT_EQ(made(State::Completed, "")->GetHashCode(), 0u);
    EXPECT_TRUE(std::dynamic_pointer_cast<GooglePlayTransaction>(a));

    const std::string before = a->RequestId;
    // Clearing the request leaves the id in place, so the transaction still says which request it
    // came from.
    a->SetPurchaseRequest(nullptr);
    EXPECT_EQ(a->RequestId, before);
}

TEST_F(TransactionTest, TheQueueRetriesAFaultingSaveUpToItsLimitThenDropsIt)
{
    expectError("Server receipt validation could not be completed");
    payments->verdict = sdk::JsonObject();
    const TransactionPtr transaction = made(State::Completed);
    save(transaction);
    // Saving has already queued it. A second Enqueue of the same store id adds nothing, so the
    // count stays at 1.
    queue->Enqueue(transaction);
    EXPECT_EQ(queue->count(), 1);

    // From here a validation faults instead of returning an empty answer, so each retry ends in an
    // error that the queue has to catch and count.
    payments->fault = true;
    allowError("the line is down");
    queue->Start();
    ASSERT_TRUE(runUntil([&] { return transaction->RetryCount == 3 && queue->count() == 0; }, 20));
    // Longer than the one-second retry interval, so a retry beyond the limit would show in the
    // counts below.
    seconds(3);
    // One validation from the first save and three from the retries.
    EXPECT_EQ(payments->validations, 4);
    const std::vector<std::string> sent = log->messages();
    EXPECT_EQ(sent.back(), "maximum_retries_exceeded");
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "the line is down"), 3);
    queue->Stop();
}

TEST_F(TransactionTest, StoppingAQueueThatNeverStartedIsReported)
{
    // Stopping is harmless to the caller: it does not throw, and it is reported both to the log
    // service and in the local log.
    queue->Stop();
    EXPECT_EQ(log->sent.back().entry.valueOr("code"), "stop_transaction_queue_failed");
    EXPECT_EQ(timesLogged("Could not stop TransactionQueue. It was not started."), 1);
}

} // namespace
} // namespace iap
