/*
 * Sends purchases through the InAppPurchaseService and a logged-in SDK session to the test server,
 * then compares the purchase state, the events and the player's credits. The fixture logs in
 * first, builds the service from the clients that login provides, and stores one purchase request
 * that both cases use. The cases differ in who signed the receipt, which decides whether saving
 * the transaction completes or fails it.
 */
#include "core/data/Data.h"
#include "core/json/JSON.h"
#include "platform/base/Encoding.h"
#include "platform/base/Files.h"
#include "platform/base/Signatures.h"
#include "sdk/iap/InAppPurchaseService.h"
#include "sdk/iap/InAppPurchaseSettings.h"
#include "sdk/iap/PurchaseRequests.h"
#include "sdk/iap/TransactionFactory.h"
#include "sdk/iap/TransactionQueue.h"
#include "sdk/identity/DefaultAuthFlow.h"
#include "sdk/identity/LoginMonitor.h"
#include "sdk/identity/UlvassoAnonymousPackage.h"
#include "sdk/json/Json.h"
#include "sdk/net/NetPackage.h"
#include "sdk/services/EngineDeviceInfoDetector.h"
#include "sdk/services/IServicesCommonPackage.h"
#include "sdk/services/Packages.h"
#include "tests/sdk/iap/IapTestDoubles.h"
#include "tests/support/SessionTest.h"

#include <gmock/gmock.h>

namespace iap {
namespace {

using State = Transaction::TransactionState;
using testing::ElementsAre;

/// The library's back-end half, over the SDK's real session, against the stand-in.
class PaymentsBackEndTest : public casino::SessionTest {
public:
    PaymentsBackEndTest()
    {
        // Has to come first, because the lines below take their channel and clients from the
        // packages it sets up.
        sdk::Packages::Initialize();
        const auto flow = std::make_shared<sdk::DefaultAuthFlow>(sdk::Packages::UlvassoAnonymous->Channel(),
            platform::List<sdk::ChannelPtr>(), sdk::Packages::ServicesCommon->Client());
        sdk::Packages::LoginMonitor->BeginMonitoring(flow);
        // Pumps until the login is through, so that the service is not used before there is a
        // session.
        EXPECT_TRUE(runUntil([] { return sdk::Packages::LoginMonitor->WaitForServices().IsCompleted(); }));
        const auto config = casino::Data::configJSON();
        service = std::make_shared<InAppPurchaseService>(sdk::Packages::Net->WebClient(),
            sdk::Packages::ServicesCommon->Client(), sdk::Packages::ServicesCommon->Settings(), settings,
            std::make_shared<sdk::EngineDeviceInfoDetector>(), config->getString("purchase_risk_url"),
            config->getString("purchase_risk_key"));
        // Stored under its ID so that saving a transaction, and the test itself, can find it
        // again.
        requests->Add(request);
    }
    ~PaymentsBackEndTest() override { platform::Files::removeFolder(folder); }

    template <typename T>
    T await(const sdk::Task<T>& task)
    {
        // EXPECT_TRUE reports a timeout and carries on, because ASSERT_TRUE cannot be used in a
        // function that returns a value.
        EXPECT_TRUE(runUntil([&] { return task.IsCompleted(); }));
        if constexpr (!std::is_void_v<T>)
            return task.Result();
    }

    /// A purchase as the store's plug-in reports it, signed by the store or forged by someone else.
    TransactionPtr bought(const std::string& orderId, bool isForged = false)
    {
        // The signature is set through the Google Play type, so the factory must choose that
        // store. With any other transaction the cast gives null and the next line fails.
        const auto transaction = std::dynamic_pointer_cast<GooglePlayTransaction>(factory.CreateTransaction());
        transaction->SetPurchaseRequest(request);
        transaction->ProductId = request->ProductId;
        transaction->TransactionId = orderId;
        transaction->State = State::Completed;
        // Set before signing, since the signature covers this exact text and any change to it
        // afterwards would break the match.
        transaction->ReceiptData =
            sdk::Json::Serialize(sdk::JsonObject{{"orderId", orderId}, {"productId", request->ProductId}});
        // The forged signature is well formed but made with a fresh key pair, so only the check
        // against the store's key can tell it apart.
        transaction->Signature = isForged
            ? platform::toBase64(
                  platform::Signatures::sign(platform::Signatures::newKeyPair().privateKey, transaction->ReceiptData))
            : server.storeSignature(transaction->ReceiptData);
        return transaction;
    }

    // Comes before requests, which takes the folder in its own initializer.
    const std::string folder = *platform::Files::makeTemporaryFolder();
    std::shared_ptr<InAppPurchaseSettings> settings = std::make_shared<InAppPurchaseSettings>();
    std::shared_ptr<InAppPurchaseService> service;
    std::shared_ptr<RecordingPurchaser> purchaser = std::make_shared<RecordingPurchaser>();
    std::shared_ptr<TransactionQueue> queue = std::make_shared<TransactionQueue>(settings, nullptr, nullptr);
    std::shared_ptr<PurchaseRequests> requests = std::make_shared<PurchaseRequests>(purchaser, nullptr, folder);
    PurchaseRequestPtr request = PurchaseRequest::CreateRequest("example.luckyreels.coins_5");
    // Declared last of the members because it is built from the purchaser, queue, requests and
    // settings above.
    TransactionFactory factory{purchaser, queue, nullptr, requests, nullptr, nullptr, settings};
};

TEST_F(PaymentsBackEndTest, AScreenedAndValidatedPurchaseIsCreditedOnceAndRemembered)
{
    const auto item = std::make_shared<PurchasableItem>(request->ProductId);
    item->PriceAmount = sdk::Decimal::parse("4.99");
    const auto screened = await(service->Screen(item));
    ASSERT_TRUE(screened.IsSuccessful()) << screened.ToString();
    EXPECT_EQ(screened.Response->valueOr("action").ToString(), "accept");
    // The decimal price 4.99 has to reach the risk service as a number with the same value.
    EXPECT_EQ(server.received("risk").back().get("amount_usd").asDouble(), 4.99);

    // The factory's transactions validate through the service that the test gives them.
    const int64_t before = server.credits();
    const TransactionPtr purchase = bought("GPA.100");
    // The factory was given no service, so this must be set before Save, which validates the
    // receipt through it.
    purchase->InAppPurchaseService = service;
    await(purchase->Save());
    EXPECT_EQ(purchase->State, State::Completed);
    EXPECT_THAT(purchaser->events, ElementsAre("completed GPA.100"));
    // Asks only that the credits rise, and leaves the amount to the server.
    EXPECT_GT(server.credits(), before);

    const auto history = await(service->FetchTransactionHistory(1, 10));
    ASSERT_TRUE(history.IsSuccessful());
    // Read back from the server, so the order ID is known to be recorded there and not just in the
    // transaction.
    EXPECT_THAT(sdk::Json::Serialize(history.Response->at("transaction_history")),
        testing::HasSubstr(R"("transaction_identifier":"GPA.100")"));
}

TEST_F(PaymentsBackEndTest, AForgedReceiptFailsItsPurchaseAndCreditsNothing)
{
    expectError("Server receipt validation failed for transactionId=GPA.200");
    const int64_t before = server.credits();
    const TransactionPtr forged = bought("GPA.200", true);
    forged->InAppPurchaseService = service;
    await(forged->Save());
    // The transaction arrived marked Completed, and saving it turns that into Failed once the
    // server refuses the receipt.
    EXPECT_EQ(forged->State, State::Failed);
    // The request is still found by its ID, flagged as failed and not deleted.
    EXPECT_TRUE(requests->FindById(request->RequestId)->Failed);
    EXPECT_EQ(server.credits(), before);
}

} // namespace
} // namespace iap
