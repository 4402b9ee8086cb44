/*
 * Checks that a product catalog must carry a digest made with the right key, how its entries are
 * read and how the file cache keeps them. The digest covers the entries after they have been
 * parsed and written again, so the spacing of the source text does not matter. CatalogServiceTest
 * hands texts directly to ParseProducts and also covers the cache. CatalogDownloadTest fetches
 * from the test server and reads the catalogs built into the app, both with the key from the app's
 * configuration.
 */
#include "store/iap/CatalogService.h"
#include "core/data/Data.h"
#include "core/json/JSON.h"
#include "platform/base/Files.h"
#include "platform/storage/Resources.h"
#include "sdk/json/Json.h"
#include "sdk/net/EngineWebClient.h"
#include "sdk/util/TimeUtil.h"
#include "store/iap/FileCatalogSerializer.h"
#include "store/iap/InAppPurchaseSettings.h"
#include "tests/store/iap/IapTestDoubles.h"
#include "tests/support/SessionTest.h"

#include <gmock/gmock.h>

namespace iap {
namespace {

using Error = FetchCatalogProductsError;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Used both to sign the test texts and to build the service. If the two differed, the digest check
// would refuse the signed texts.
constexpr const char* key = "shared-key";

class CatalogServiceTest : public casino::SceneTest {
public:
    /// A catalog file whose digest is made as the back end makes it, over our own writing of the entries.
    static std::string signedCatalog(
        const std::string& entries, const std::string& extra = R"(,"generatedTimestamp":1700000000)")
    {
        // The digest is made from this rewritten text, while the document carries the entries as
        // they were given. The extra fields are joined on directly, so they must be empty or begin
        // with a comma.
        const std::string canonical = sdk::Json::Serialize(sdk::Json::Deserialize(entries));
        return R"({"digest":")" + CatalogService::digestOf(canonical, key) + R"(","catalog":)" + entries + extra + "}";
    }

    FetchCatalogProductsResult parse(const std::string& text) { return service->ParseProducts(text); }

    std::shared_ptr<RecordingLogService> log = std::make_shared<RecordingLogService>();
    // Has to stay below log, because members are initialised in the order of their declaration and
    // the service is given the log. It gets no web client, as parsing needs none.
    std::shared_ptr<CatalogService> service =
        std::make_shared<CatalogService>(nullptr, "http://game.localhost/catalog/x.json",
            platform::TimeSpan::fromSeconds(10), key, log, std::make_shared<InAppPurchaseSettings>());
};

TEST_F(CatalogServiceTest, KeepsTheValidEntriesOfASignedCatalog)
{
    // The second entry has no product_id. It is dropped with this error and one log message, and
    // the rest of the catalog is still accepted.
    expectError("CatalogProduct is not valid. Id=broken");
    const auto result = parse(signedCatalog(R"([
        {"id":"coins_1","product_id":"store.coins1","usd_amount":4.99,"game_sku_id":6,"priority":2,
         "tags":["best"],"metadata":{"grant":"PKG_1"},"adjustments":{"bonus":10,"odd":"x","more":5}},
        {"id":"broken","name":"no store id"}
    ])"));
    ASSERT_TRUE(result.IsSuccessful());
    ASSERT_EQ(result.CatalogProducts.size(), 1u);
    const CatalogProduct& product = result.CatalogProducts[0];
    EXPECT_EQ(product.UsdAmount.toDouble(), 4.99);
    EXPECT_THAT(product.Tags, ElementsAre("best"));
    // The adjustment with a text value is left out, and the numeric ones keep their order.
    EXPECT_THAT(product.Adjustments.keys(), ElementsAre("bonus", "more"));
    EXPECT_EQ(result.CatalogTimestamp, platform::DateTime::fromUnixSeconds(1700000000));
    EXPECT_THAT(log->messages(), ElementsAre("s3_catalog_product_invalid"));
}

TEST_F(CatalogServiceTest, RefusesWhatIsNotASignedCatalog)
{
    const std::string valid = R"([{"id":"a","product_id":"p"}])";
    // A correct digest for product a. The fourth case pairs it with product b, so a well-formed
    // digest over other entries is refused.
    const std::string goodDigest = CatalogService::digestOf(sdk::Json::Serialize(sdk::Json::Deserialize(valid)), key);
    struct Case {
        std::string text;
        Error error;
        std::string logged;
    };
    // The cases run from no text at all to a proper catalog without entries. The last one has a
    // matching digest, so it gets past that check and ends in NoProducts, with no error expected
    // in the log.
    const Case cases[] = {
        {"", Error::EmptyResponse, "Catalog response is empty"},
        {"[1]", Error::InvalidResponse, "Could not parse the catalog response"},
        {R"({"catalog":)" + valid + "}", Error::InvalidDigest, "Invalid catalog digest"},
        {R"({"digest":")" + goodDigest + R"(","catalog":[{"id":"b","product_id":"p"}]})", Error::InvalidDigest,
            "Invalid catalog digest"},
        {signedCatalog("[]", ""), Error::NoProducts, ""},
    };
    for (const Case& c : cases) {
        // Must come before parse, which is where the error is logged.
        if (!c.logged.empty())
            expectError(c.logged);
        const auto result = parse(c.text);
        // Stops on a success, since the next line reads error details that only a failure has.
        ASSERT_FALSE(result.IsSuccessful()) << c.text;
        EXPECT_EQ(result.ErrorInfo()->Error, c.error) << c.text;
    }
    // A forger must not learn from the log what the digest of a forged file should have been.
    const std::string forgedDigest =
        CatalogService::digestOf(sdk::Json::Serialize(sdk::Json::Deserialize(R"([{"id":"b","product_id":"p"}])")), key);
    EXPECT_EQ(timesLogged(forgedDigest), 0);
    for (const auto& sent : log->sent)
        EXPECT_FALSE(sent.entry.contains("computed_digest"));
}

TEST_F(CatalogServiceTest, TheDigestIgnoresCaseAndAMissingCatalogIsAnEmptyOne)
{
    const std::string entries = R"([{"id":"a","product_id":"p"}])";
    const std::string digest = CatalogService::digestOf(sdk::Json::Serialize(sdk::Json::Deserialize(entries)), key);
    std::string upper = digest;
    for (char& c : upper)
        c = static_cast<char>(std::toupper(c));
    EXPECT_TRUE(parse(R"({"digest":")" + upper + R"(","catalog":)" + entries + "}").IsSuccessful());

    // When the catalog field is missing, the digest is checked against an empty list. Signed as
    // [], the text therefore gets as far as NoProducts and does not stop at InvalidDigest.
    const std::string emptyDigest = CatalogService::digestOf("[]", key);
    const auto none = parse(R"({"digest":")" + emptyDigest + R"("})");
    EXPECT_EQ(none.ErrorInfo()->Error, Error::NoProducts);

    // Without generatedTimestamp the catalog is stamped with the current UTC time, which is fixed
    // here so that it can be compared. The override is static, so it is cleared afterwards to keep
    // later tests on the real time.
    sdk::TimeUtil::OverrideDateTimeUtc = platform::DateTime(2030, 5, 1);
    EXPECT_EQ(parse(signedCatalog(entries, "")).CatalogTimestamp, platform::DateTime(2030, 5, 1));
    sdk::TimeUtil::OverrideDateTimeUtc.reset();
}

TEST_F(CatalogServiceTest, TheCacheKeepsItemsAndTheTimeToTheSecond)
{
    // A new folder guarantees that there is no cache yet. The IAP folder inside it does not exist
    // either, so saving has to work without it.
    const std::string folder = *platform::Files::makeTemporaryFolder();
    FileCatalogSerializer cache(folder + "/IAP/cachedCatalog.json");
    EXPECT_EQ(cache.Load().ErrorInfo()->Error, CatalogSerializerError::NoCacheFound);

    CatalogProduct product;
    product.Id = "coins_1";
    product.ProductId = "store.coins1";
    product.UsdAmount = sdk::Decimal::parse("1.99");
    product.Adjustments.set("bonus", 3);
    // The time is saved in whole seconds: the .75 given here is gone after loading.
    const CachedCatalog saved{
        {std::make_shared<PurchasableItem>(product, nullptr)}, platform::DateTime::fromUnixSeconds(1700000000.75)};
    ASSERT_TRUE(cache.Save(saved).IsSuccessful());

    const auto loaded = cache.Load();
    ASSERT_TRUE(loaded.IsSuccessful());
    EXPECT_EQ(loaded.SuccessValue().CatalogTimestamp, platform::DateTime::fromUnixSeconds(1700000000));
    ASSERT_EQ(loaded.SuccessValue().Items.size(), 1u);
    // Loading makes new objects, so the items are compared by their contents and not by their
    // pointers.
    EXPECT_EQ(loaded.SuccessValue().Items[0]->ToDictionary(), saved.Items[0]->ToDictionary());

    const std::string path = folder + "/IAP/cachedCatalog.json";
    // The 7 is not a product and is skipped, and the valid entry next to it is kept.
    platform::Files::write(path, R"({"timestamp":5,"catalog":[7,{"id":"a","product_id":"p"}]})");
    EXPECT_EQ(cache.Load().SuccessValue().Items.size(), 1u);
    // A cache without its timestamp fails as a whole, even though its catalog is a proper list.
    platform::Files::write(path, R"({"catalog":[]})");
    EXPECT_EQ(cache.Load().ErrorInfo()->Message, "Exception while loading the catalog.");
    platform::Files::removeFolder(folder);
}

// Downloads through a real web client from the test server, so the request, the digest check and
// the reading of entries are covered together.
class CatalogDownloadTest : public casino::SessionTest {
public:
    FetchCatalogProductsResult fetch(const std::string& name)
    {
        const auto settings = std::make_shared<InAppPurchaseSettings>();
        // Retries follow each other without a pause, so a failing download does not hold up the
        // test.
        settings->CatalogRetryHelperState = CatalogRetryHelper::RetryThreeTimesWithNoDelay;
        const auto service = std::make_shared<CatalogService>(std::make_shared<sdk::EngineWebClient>(netSettings),
            "http://game.localhost/catalog/5000001/" + name + ".json", platform::TimeSpan::fromSeconds(10), configKey(),
            nullptr, settings);
        const auto task = service->FetchProducts();
        // The task completes while the game loop runs, so the loop is driven until then. The
        // result is read only afterwards.
        EXPECT_TRUE(runUntil([&] { return task.IsCompleted(); }));
        return task.Result();
    }

    static std::string configKey() { return casino::Data::configJSON()->getString("purchase_client_key"); }

    std::shared_ptr<sdk::NetSettings> netSettings = std::make_shared<sdk::NetSettings>();
};

TEST_F(CatalogDownloadTest, TheBackEndAndTheAppShipCatalogsSignedWithTheAppsKey)
{
    const auto served = fetch("android-google_play-phone");
    ASSERT_TRUE(served.IsSuccessful());
    EXPECT_EQ(served.CatalogProducts.size(), 6u);
    EXPECT_EQ(served.CatalogProducts[0].Metadata.valueOr("qpayments_grant_code").ToString(), "coins_2");

    // Has neither a client nor an address, because the built-in files are read from resources and
    // only parsed. The key is the same as for the download.
    const auto local = std::make_shared<CatalogService>(
        nullptr, "", platform::TimeSpan(), configKey(), nullptr, std::make_shared<InAppPurchaseSettings>());
    for (const char* name :
        {"android-google_play-phone", "android-google_play-tablet", "android-amazon-phone", "android-amazon-tablet"}) {
        // A catalog shipped with the app goes through the same digest check as a downloaded one,
        // so each of these files must be signed with the configured key.
        const auto builtIn = local->ParseProducts(*platform::Resources::read(std::string("IAP/") + name));
        ASSERT_TRUE(builtIn.IsSuccessful()) << name;
        EXPECT_EQ(builtIn.CatalogProducts.size(), 6u);
    }
}

TEST_F(CatalogDownloadTest, ACatalogSignedWithAnotherKeyOrMissingIsRefused)
{
    // The server now signs with a different key while the client keeps its own. The entries are
    // intact and only the digest fails to match.
    server.overrideTables(platform::DataNode::parse(R"({"settings": {"payments": {"catalog_key": "not ours"}}})"));
    expectError("Invalid catalog digest");
    EXPECT_EQ(fetch("android-google_play-phone").ErrorInfo()->Error, Error::InvalidDigest);

    // There is no catalog under this name, so the request itself fails and there is nothing to
    // check. That is why the result is RequestFailed and not a digest error.
    expectError("Error loading S3 catalog");
    EXPECT_EQ(fetch("android-nowhere-phone").ErrorInfo()->Error, Error::RequestFailed);
}

} // namespace
} // namespace iap
