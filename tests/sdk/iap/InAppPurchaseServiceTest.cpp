/*
 * Checks what the purchase service sends to its back end and when it refuses to send. The fixture
 * joins the service to a recording client with a signed-in session, and the tests then compare the
 * recorded address, method and parameters. They cover the name per environment, the fields per
 * store, the paging limits, the masking of receipts and the checks made before a request. The last
 * test stands apart and covers how a device is mapped to a store and a form factor.
 */
#include "sdk/iap/InAppPurchaseService.h"
#include "sdk/iap/Device.h"
#include "sdk/iap/InAppPurchaseSettings.h"
#include "sdk/json/Json.h"
#include "sdk/net/Masking.h"
#include "sdk/services/DeviceInfo.h"
#include "sdk/services/EngineDeviceInfoDetector.h"
#include "sdk/services/ServicesSettings.h"
#include "tests/sdk/iap/IapTestDoubles.h"
#include "tests/support/SceneTest.h"

#include <gmock/gmock.h>

namespace iap {
namespace {

using testing::ElementsAre;

class InAppPurchaseServiceTest : public casino::SceneTest {
public:
    InAppPurchaseServiceTest()
    {
        // A session with a player id is the normal state. The test about missing sessions takes
        // these parts away one by one.
        client->session =
            std::make_shared<sdk::ServiceSession>("pw", sdk::Qid("q"), sdk::Snid::Anonymous, sdk::Snuid());
        client->session->SetPlayerId(sdk::Pid("12345"));
        client->reply = {{"status", true}};
    }

    template <typename T>
    T finish(const sdk::Task<T>& task)
    {
        // Waits before reading the result. EXPECT is used because ASSERT cannot be used in a
        // function that returns a value.
        EXPECT_TRUE(runUntil([&] { return task.IsCompleted(); }));
        return task.Result();
    }

    // A task without a value has no result to hand back, so only its completion is checked.
    void finishPlain(const sdk::Task<>& task)
    {
        EXPECT_TRUE(runUntil([&] { return task.IsCompleted(); }));
    }

    template <typename T>
    std::shared_ptr<T> transaction()
    {
        // Built without an item, purchaser or services. Validation and failure reports must
        // therefore cope with a transaction that has no item.
        auto made = std::make_shared<T>(nullptr, std::weak_ptr<InAppPurchaser>(), nullptr, nullptr, nullptr, nullptr);
        made->RequestId = "r1";
        made->ProductId = "store.coins5";
        made->TransactionId = "GPA.1";
        made->ReceiptData = "{\"orderId\":\"GPA.1\"}";
        return made;
    }

    // The keys come from the latest call, so at least one call must have been made. The tests
    // compare them with ElementsAre, which makes their order part of the check.
    std::vector<std::string> keysSent() const { return client->calls.back().parameters.keys(); }

    std::shared_ptr<RecordingServiceClient> client = std::make_shared<RecordingServiceClient>();
    std::shared_ptr<InAppPurchaseSettings> settings = std::make_shared<InAppPurchaseSettings>();
    std::shared_ptr<InAppPurchaseService> service = std::make_shared<InAppPurchaseService>(nullptr, client,
        std::make_shared<sdk::ServicesSettings>(), settings, std::make_shared<sdk::EngineDeviceInfoDetector>(),
        "http://game.localhost/risk/riskservice/riskservice", "k3y9Zq");
};

TEST_F(InAppPurchaseServiceTest, TheEnvironmentNamesTheService)
{
    // The namespace appears only in the development name. The other three environments ignore it,
    // although it stays set.
    settings->DeveloperNamespace = "polden";
    const std::pair<Environment, std::string> cases[] = {{Environment::Development, "iap-dev/polden"},
        {Environment::Staging, "iap-staging"}, {Environment::Smoke, "iap-smoke"}, {Environment::Production, "iap"}};
    for (const auto& [environment, name] : cases) {
        settings->Environment = environment;
        EXPECT_EQ(service->ServiceName(), name);
    }
    settings->Environment = Environment::Development;
    finish(service->FetchTransactionHistory(1, 10));
    // The service name is also the start of the address, so a change of environment takes effect
    // on the next request without building a new service.
    EXPECT_EQ(client->calls.back().uri, "iap-dev/polden/v3/transactions");
}

TEST_F(InAppPurchaseServiceTest, ValidationSendsTheItemAndTheStoresOwnFieldsOnlyWhenThereAreAny)
{
    const auto google = transaction<GooglePlayTransaction>();
    google->Signature = "sig";
    ASSERT_TRUE(finish(service->Validate(google)).IsSuccessful());
    // This transaction has no item, so game_sku_id and the localized price fields are left out
    // instead of being sent empty. The signature is the one field specific to this store.
    EXPECT_THAT(keysSent(),
        ElementsAre("request_id", "product_id", "transaction_identifier", "receipt_data", "transaction_date", "device",
            "metadata", "client_id", "receipt_signature"));
    EXPECT_EQ(client->calls.back().method, sdk::WebMethod::Post);

    const auto amazon = transaction<AmazonTransaction>();
    // With an item present the three item fields appear. This store adds a user id and a sandbox
    // flag in place of the signature.
    amazon->PurchasableItem = std::make_shared<PurchasableItem>("store.coins5");
    finish(service->Validate(amazon));
    EXPECT_THAT(keysSent(),
        ElementsAre("request_id", "product_id", "game_sku_id", "localized_amount", "localized_currency",
            "transaction_identifier", "receipt_data", "transaction_date", "device", "metadata", "client_id",
            "receipt_user_id", "sandbox"));

    finishPlain(service->Failed(google));
    EXPECT_EQ(client->calls.back().uri, "iap/v3/failed_transactions");
    // A failure report adds the error code and message, but leaves out the request id, metadata
    // and client id that a validation sends.
    EXPECT_THAT(keysSent(),
        ElementsAre("product_id", "transaction_identifier", "receipt_data", "transaction_date", "device", "error_code",
            "error_message", "receipt_signature"));
    finishPlain(service->Failed(amazon));
    // The user id belongs to validation only and is not repeated when a failure is reported.
    EXPECT_FALSE(client->calls.back().parameters.contains("receipt_user_id"));
    const auto device = client->calls.back().parameters.at("device").as<sdk::JsonObject>();
    ASSERT_TRUE(device);
    EXPECT_EQ(device->at("sdk_version").ToString(), "1.12.1");
    EXPECT_EQ(device->at("store").ToString(), "google_play");
}

TEST_F(InAppPurchaseServiceTest, ALoggedValidationShowsNoReceipt)
{
    const auto google = transaction<GooglePlayTransaction>();
    // The receipt is JSON inside a string, so the masking has to find the token within a nested
    // text and not just as a field of the request.
    google->ReceiptData = R"({"orderId":"GPA.1","purchaseToken":"tok-123456789"})";
    google->Signature = "c2lnbmF0dXJlLWJ5dGVz";
    finish(service->Validate(google));
    const std::string logged = sdk::maskCredentials(sdk::Json::Serialize(client->calls.back().parameters));
    EXPECT_EQ(logged.find("tok-123456789"), std::string::npos) << logged;
    EXPECT_EQ(logged.find("c2lnbmF0dXJlLWJ5dGVz"), std::string::npos) << logged;
    // The order id stays readable, so a log line can still be matched to its purchase.
    EXPECT_NE(logged.find("GPA.1"), std::string::npos);
}

TEST_F(InAppPurchaseServiceTest, HistoryPagesAreCorrectedBeforeTheyAreSent)
{
    struct Case {
        int page, perPage, sentPage, sentPerPage;
    };
    // A page below 1 becomes 1, and a page size above 100 or below zero becomes 100. A size of 0
    // is passed on as it is, so page 3 with size 0 is sent unchanged.
    for (const Case& c : {Case{0, 250, 1, 100}, Case{2, -1, 2, 100}, Case{3, 0, 3, 0}, Case{1, 100, 1, 100}}) {
        finish(service->FetchTransactionHistory(c.page, c.perPage));
        const auto& sent = client->calls.back().parameters;
        EXPECT_EQ(sent.at("page"), sdk::JsonValue(c.sentPage));
        EXPECT_EQ(sent.at("per_page"), sdk::JsonValue(c.sentPerPage));
    }
}

TEST_F(InAppPurchaseServiceTest, NothingIsSentWithoutASession)
{
    client->signedIn = false;
    EXPECT_EQ(finish(service->Validate(transaction<GooglePlayTransaction>())).ErrorInfo()->Message,
        "No session is available to validate the transaction.");
    // Screening with a null item still gives the session message, so the session is checked before
    // the item is used.
    EXPECT_EQ(
        finish(service->Screen(nullptr)).ErrorInfo()->Message, "No session is available to screen the user for risk.");
    EXPECT_EQ(finish(service->FetchTransactionHistory(1, 1)).ErrorInfo()->Message,
        "No session is available with a user to get transaction history for.");
    client->signedIn = true;
    // The user is signed in again but has no player id. Screening needs that id and refuses with a
    // message of its own.
    client->session->HasPlayerId = false;
    EXPECT_EQ(finish(service->Screen(nullptr)).ErrorInfo()->Message,
        "User does not have a player ID to screen them for risk.");
    // One check for all four refusals: none of them may have reached the client.
    EXPECT_TRUE(client->calls.empty());
}

TEST_F(InAppPurchaseServiceTest, TheRiskQueryCarriesOnlyAddressSafeCharacters)
{
    // Bytes that Base64 writes with "+", "/" and padding.
    const auto query = InAppPurchaseService::signRiskMessage({{"uid", "\xfb\xff\xbf?"}}, "k3y9Zq");
    for (const std::string& part : {query.msg, query.sig})
        EXPECT_EQ(part.find_first_of("+/="), std::string::npos) << part;
    // Shows that the chosen bytes did produce characters that need replacing. Without this, the
    // check above could pass on a message that never contained any.
    EXPECT_NE(query.msg.find_first_of("-_"), std::string::npos);
    EXPECT_EQ(InAppPurchaseService::providerId(sdk::Platform::Amazon), 102);
    EXPECT_EQ(InAppPurchaseService::providerId(sdk::Platform::Android), 27);
    // A platform without a provider gives an empty value instead of a default number.
    EXPECT_EQ(InAppPurchaseService::providerId(sdk::Platform::Windows), std::nullopt);
}

TEST(IapDeviceTest, NamesTheStoreAndFormFactorOfTheDevice)
{
    using sdk::Platform;
    EXPECT_EQ(Device::storeOn(Platform::Android, false), Store::GooglePlay);
    // The second argument alone decides between the two stores on Android.
    EXPECT_EQ(Device::storeOn(Platform::Android, true), Store::Amazon);
    EXPECT_EQ(Device::storeOn(Platform::Web, false), Store::Unknown);
    // The editor counts as an iOS device.
    EXPECT_EQ(Device::osOn(Platform::Editor), OS::IOS);
    EXPECT_EQ(Device::storeName(Store::Simulator), "Unknown");
    // 3.6 by 4.8 inches make a diagonal of exactly 6.
    EXPECT_EQ(Device::formFactorOf(360, 480, 100), FormFactor::Tablet);
    // One pixel less in width gives 3.59 by 4.8 inches and a diagonal of about 5.99, just under
    // the limit of 6, which itself still counts as a tablet.
    EXPECT_EQ(Device::formFactorOf(359, 480, 100), FormFactor::Phone);
}

} // namespace
} // namespace iap
