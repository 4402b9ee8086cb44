/*
 * Takes purchases through the store front's whole course, using the simulated store: a create is
 * stored as Pending and sent to the service, the answer makes it Processed or Failed or leaves it
 * Pending, and finish and reconcile then close it. The fake service holds calls until the test
 * answers them, so state can be checked while a purchase is on its way. The store front marks such
 * purchases by transaction id and outlives the test, so none may be left open. The last test
 * covers the order and signature of extra currency grants.
 */
#include "economy/store/StoreFront.h"
#include "economy/core/EconomyExceptions.h"
#include "economy/core/EconomyManager.h"
#include "economy/store/AdditionalCurrencyGranter.h"
#include "economy/store/CryptoUtils.h"
#include "economy/store/SimulatedStoreFront.h"
#include "tests/economy/PurchaseTest.h"

#include <gtest/gtest.h>

namespace economy {
namespace {

class StoreFrontTest : public PurchaseTest {
public:
    // Held as the plain interface. IsInProgress belongs to AbstractStoreFront, which is why some
    // tests cast.
    StoreFront& store = SimulatedStoreFront::GetInstance();

    /// The store front lives on, so no purchase of a test may stay on its way into the next.
    ~StoreFrontTest() override
    {
        // A 500 takes the purchase off its way without failing its record; a 428 would turn the
        // record Failed as well.
        for (const auto& create : service->of("CreateIAPPurchase"))
            service->fail(create, 500);
    }

    /// The one create request on its way, for the test to answer.
    FakeRemoteService::Call onlyCreate()
    {
        // Expects exactly one create among all calls so far, so a test that creates again must
        // clear service->calls first. ASSERT_EQ cannot be used in a function that returns a value,
        // so an empty Call is returned when there is none.
        const auto creates = service->of("CreateIAPPurchase");
        EXPECT_EQ(creates.size(), 1u);
        return creates.empty() ? FakeRemoteService::Call() : creates.back();
    }
};

TEST_F(StoreFrontTest, APaidPurchaseIsRecordedSentAppliedAndHandedToTheGame)
{
    config({}, true);
    // The queue entry holds the tracking id under the request id. Once the purchase succeeds it
    // must be gone, as the GetTrackingId check shows.
    storage.AddItemPurchaseToQueue("req-t1", R"({"requestId":"req-t1","tracking_id":"TRACK-t1"})");
    store.CreatePurchase(paid("t1"), std::string("req-t1"));
    // The record is stored before the answer comes, so an engine that stops in between still has
    // something to retry.
    EXPECT_EQ(statusOf("t1"), TransactionStatus::Pending);

    const auto create = onlyCreate();
    // The whole text is compared, so the order of the keys counts, and amounts must be written as
    // numbers, 4.99 and not "4.99".
    EXPECT_EQ(JsonText::Write(create.parameters),
        R"({"processor_sku":"example.coins_5","transaction_identifier":"t1","quantity":1,)"
        R"("unit_price_currency_code":"USD","unit_price_amount":4.99,"localized_unit_price_currency_code":"USD",)"
        R"("localized_unit_price_amount":4.99,"occurred_at":"2026-03-01T00:00:00Z","receipt_data":"signed-data",)"
        R"("receipt_signature":"sig"})");

    // The player starts with 100 coins; the grant of 500 makes the 600 that the answer gives as
    // the new balance.
    service->succeed(create, created("t1", 500, 600, 5));
    EXPECT_EQ(statusOf("t1"), TransactionStatus::Processed);
    EXPECT_EQ(storage.GetTransactionRecord("t1")->EconomyDigest, "digest-1");
    EXPECT_EQ(storage.GetBalanceAmount("coins"), 600);
    EXPECT_EQ(game->purchases, "handle t1 digest-1;");
    EXPECT_EQ(game->lastDetails.valueOr("purchasePendingApproval"), "false");
    EXPECT_FALSE(storage.GetTrackingId("req-t1"));
    EXPECT_EQ(events(), "purchase_succeeded");
}

TEST_F(StoreFrontTest, AnAnswerThatDoesNotCheckIsIgnoredAndTheRecordWaits)
{
    config({}, true);
    struct Case {
        const char* what;
        JsonMap answer;
    };
    JsonMap badPlayer = created("t1", 500, 600, 5);
    DictionaryUtils::GetDictionary(badPlayer, "player")->set("balance_signature", "forged");
    // Puts a grant of 5000 in place of the 500 and leaves the rest of the answer as created()
    // built it.
    JsonMap badTransaction = created("t1", 500, 600, 5);
    DictionaryUtils::GetDictionary(badTransaction, "transaction")
        ->set("virtual_currency_adjustments", newJsonList({int64_t(5000), int64_t(0)}));
    for (const Case& answer : {Case{"another purchase's transaction", created("t2", 500, 600, 5)},
             Case{"a forged grant", badTransaction}, Case{"forged balances", badPlayer}}) {
        SCOPED_TRACE(answer.what);
        service->calls.clear();
        game->purchases.clear();
        // The same t1 can be sent again each round, because an ignored answer leaves the record
        // Pending and ends its time on the way.
        store.CreatePurchase(paid("t1"), std::string("req-t1"));
        service->succeed(onlyCreate(), answer.answer);
        EXPECT_EQ(statusOf("t1"), TransactionStatus::Pending);
        // Nothing of a rejected answer is applied, not even the balances when it is the
        // transaction part that does not check.
        EXPECT_EQ(storage.GetBalanceAmount("coins"), 100);
        EXPECT_EQ(game->purchases, "warning example.coins_5;");
        EXPECT_FALSE(static_cast<AbstractStoreFront&>(store).IsInProgress("t1"));
    }
    // Three rejected answers for one purchase leave one event, not three.
    EXPECT_EQ(events(), "purchase_rejected");
}

TEST_F(StoreFrontTest, ARefusalForGoodFailsThePurchaseAndAnyOtherLeavesItForTheRetry)
{
    store.CreatePurchase(paid("t1"), std::string("req-t1"));
    service->fail(onlyCreate(), 500, "busy");
    EXPECT_EQ(statusOf("t1"), TransactionStatus::Pending);
    EXPECT_EQ(game->purchases, "warning example.coins_5;");

    service->calls.clear();
    game->purchases.clear();
    store.CreatePurchase(paid("t1"), std::string("req-t1"));
    // The 428 is the refusal for good. After the 500 above, the record was still Pending, which is
    // what let this second create go out.
    service->fail(onlyCreate(), 428, "receipt refused");
    EXPECT_EQ(statusOf("t1"), TransactionStatus::Failed);
    EXPECT_EQ(game->purchases, "error example.coins_5 32 receipt refused;");
    EXPECT_EQ(events(), "create_purchase_failed_transiently purchase_rejected");

    // The service refused the receipt itself, so there is no failure to report: it is reconciled at once.
    service->calls.clear();
    // A payment that failed at the store goes another way: RecordFailedPurchase then sends
    // FailIAPPurchase and waits for its answer before reconciling.
    store.RecordFailedPurchase(
        std::dynamic_pointer_cast<RealMoneyPurchase>(storage.GetTransactionRecord("t1")->Purchase));
    EXPECT_TRUE(service->calls.empty());
    EXPECT_EQ(statusOf("t1"), TransactionStatus::Reconciled);
}

TEST_F(StoreFrontTest, AResumedCreateActsOnWhereItsRecordStands)
{
    store.CreatePurchase(paid("t1"), std::string("req-t1"));
    EXPECT_EQ(service->of("CreateIAPPurchase").size(), 1u);
    // A second report while the first create is on its way changes nothing.
    store.CreatePurchase(paid("t1"), std::string("req-t1"));
    EXPECT_EQ(service->of("CreateIAPPurchase").size(), 1u);
    service->succeed(onlyCreate(), created("t1", 500, 600, 5));
    EXPECT_EQ(game->purchases, "handle t1 digest-1;");

    // Processed: the game is asked to grant again with the stored digest, and the service is not asked.
    service->calls.clear();
    game->purchases.clear();
    store.CreatePurchase(paid("t1"), std::string("req-t1"));
    EXPECT_TRUE(service->calls.empty());
    EXPECT_EQ(game->purchases, "handle t1 digest-1;");

    // Finished and later: only closed.
    storage.UpdateRealTransactionStatus("t1", TransactionStatus::Reconciled);
    game->purchases.clear();
    store.CreatePurchase(paid("t1"), std::string("req-t1"));
    EXPECT_TRUE(service->calls.empty());
    // Another handle callback here would have the game grant a closed purchase once more.
    EXPECT_EQ(game->purchases, "");
}

TEST_F(StoreFrontTest, WithDuplicateCreatesTheFirstCreateOnlyStoresAndWarns)
{
    // With this setting the first report stops after storing the record, as if its answer had been
    // lost. The second report finds the Pending record and sends the create.
    config({{"duplicate_create_iap", "true"}});
    store.CreatePurchase(paid("t1"), std::string("req-t1"));
    EXPECT_TRUE(service->of("CreateIAPPurchase").empty());
    EXPECT_EQ(statusOf("t1"), TransactionStatus::Pending);
    EXPECT_EQ(game->purchases, "warning example.coins_5;");
    store.CreatePurchase(paid("t1"), std::string("req-t1"));
    EXPECT_EQ(service->of("CreateIAPPurchase").size(), 1u);
}

TEST_F(StoreFrontTest, ACreateWhileTheAccountWaitsForASyncLetsGoOfThePurchase)
{
    // The catalog is out of reach until the account is synced again; the purchase must not stay marked as on its
    // way, or every later report of it would be dropped.
    EconomyManagerTestAccess::reset();
    EXPECT_THROW(store.CreatePurchase(paid("t1"), std::string("req-t1")), AccountDataNotAvailableException);
    EXPECT_FALSE(static_cast<AbstractStoreFront&>(store).IsInProgress("t1"));

    // After the sync the same report goes through: one create and a Pending record.
    EconomyManagerTestAccess::synced(game);
    store.CreatePurchase(paid("t1"), std::string("req-t1"));
    EXPECT_EQ(service->of("CreateIAPPurchase").size(), 1u);
    EXPECT_EQ(statusOf("t1"), TransactionStatus::Pending);
}

TEST_F(StoreFrontTest, ACreateThatTheStoppedEngineNeverHeardOfIsNotHeldOnItsWayByTheNext)
{
    config({}, true);
    store.CreatePurchase(paid("t1"), std::string("req-t1"));
    ASSERT_TRUE(static_cast<AbstractStoreFront&>(store).IsInProgress("t1"));
    store.CreatePurchase(paid("t1"), std::string("req-t1"));
    EXPECT_EQ(service->of("CreateIAPPurchase").size(), 1u) << "a second report waits for the first create";

    // The engine stops before the answer: the next one, like a new process, creates the purchase again.
    EconomyManager::forgetAll();
    // The marks are kept by the store front, not the manager, so forgetAll has to reach the store
    // front too.
    EXPECT_FALSE(static_cast<AbstractStoreFront&>(store).IsInProgress("t1"));
    // The held create belongs to the stopped engine; clearing the calls keeps the fixture's
    // destructor from answering it.
    service->calls.clear();
}

TEST_F(StoreFrontTest, AFinishTellsTheGameAndIsReconciledOnceTheServiceHasIt)
{
    store.CreatePurchase(paid("t1"), std::string("req-t1"));
    service->succeed(onlyCreate(), created("t1", 500, 600, 5));
    game->purchases.clear();

    // handled is what the game received with the handle callback, and the game gives it back to
    // finish the purchase.
    store.FinishPurchase(game->handled);
    EXPECT_EQ(statusOf("t1"), TransactionStatus::Finished);
    EXPECT_EQ(game->purchases, "finished t1;");
    service->fail(service->of("FinishIAPPurchase").at(0), 500);
    // A finish that does not get through keeps the record Finished, so ReconcilePurchase can send
    // it again. That second call is at index 1 because the calls were not cleared.
    EXPECT_EQ(statusOf("t1"), TransactionStatus::Finished);

    store.ReconcilePurchase(game->handled);
    service->succeed(service->of("FinishIAPPurchase").at(1));
    EXPECT_EQ(statusOf("t1"), TransactionStatus::Reconciled);
}

TEST_F(StoreFrontTest, APaymentThatFailedAtTheStoreIsReportedWithItsError)
{
    store.CreateFailedPurchase("f1", std::string(sku), std::nullopt, "6:declined");
    EXPECT_EQ(statusOf("f1"), TransactionStatus::Failed);
    store.RecordFailedPurchase(
        std::dynamic_pointer_cast<RealMoneyPurchase>(storage.GetTransactionRecord("f1")->Purchase));
    const auto fail = service->of("FailIAPPurchase").at(0);
    // The error text goes out whole in both places; the 6 is not split from the message.
    EXPECT_EQ(JsonText::Write(DictionaryUtils::GetDictionary(fail.parameters, "x_data")),
        R"({"error_message":"6:declined"})");
    EXPECT_EQ(JsonText::Write(DictionaryUtils::GetList(fail.parameters, "errors")), R"(["6:declined"])");
    // One held call is answered twice to see both ends of it: a failure leaves the record Failed,
    // a success reconciles it.
    service->fail(fail, 500);
    EXPECT_EQ(statusOf("f1"), TransactionStatus::Failed);
    service->succeed(fail);
    EXPECT_EQ(statusOf("f1"), TransactionStatus::Reconciled);
}

TEST_F(StoreFrontTest, AnExtraGrantIsOneAmountPerCurrencyAndSignedOverTheTransaction)
{
    storage.SetCurrencies({std::make_shared<Currency>(std::string("A"), std::string("A"), std::string("A")),
        std::make_shared<Currency>(std::string("B"), std::string("B"), std::string("B")),
        std::make_shared<Currency>(std::string("C"), std::string("C"), std::string("C"))});
    // The list has one place per currency in the stored order A, B, C. A gives 100, B gives 0, the
    // negative C is raised to 0, and X is no stored currency and is left out.
    EXPECT_EQ(AdditionalCurrencyGranter::BuildCurrencyAdjustment({{"A", 100}, {"B", 0}, {"C", -5}, {"X", 7}}),
        (platform::List<int64_t>{100, 0, 0}));
    // The signed text is the transaction id, three hyphens, the amounts joined by commas, and
    // three hyphens more. With no amounts the six hyphens stand together.
    EXPECT_EQ(AdditionalCurrencyGranter::BuildSignature("abc", {100, 0, 0}),
        CryptoUtils::HmacForKeyAndData(key, "abc---100,0,0---"));
    EXPECT_EQ(AdditionalCurrencyGranter::BuildSignature("abc", {}), CryptoUtils::HmacForKeyAndData(key, "abc------"));

    auto purchase = paid("abc");
    purchase->XData = newJsonMap();
    AdditionalCurrencyGranter::PrepareAdjustment(purchase->XData, {{"A", 100}});
    // The amounts must be in XData before they are signed. Signing twice has to give the same
    // result as signing once, with one signature over the same text.
    AdditionalCurrencyGranter::ApplySignature(*purchase);
    AdditionalCurrencyGranter::ApplySignature(*purchase);
    EXPECT_EQ(JsonText::Write(purchase->XData),
        R"({"additional_currency_grant":[100,0,0],"additional_grant_signature":")"
            + CryptoUtils::HmacForKeyAndData(key, "abc---100,0,0---") + "\"}");
}

} // namespace
} // namespace economy
