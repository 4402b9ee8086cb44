/*
 * Checks the road from signed catalog text to a list of products. CatalogServiceTest hands text
 * straight to ParseProducts and also round-trips items through the file and preferences caches.
 * CatalogRetryTest drives FetchProducts against a web client that replays scripted outcomes, so
 * the number and spacing of requests can be measured. CatalogDownloadTest fetches from the
 * session's server with the app's own key and parses the built-in catalogs too. The digest ties
 * these together: a catalog yields products only when its digest matches its entries under the
 * service's key.
 */
#include "sdk/iap/CatalogService.h"
#include "core/data/Data.h"
#include "core/json/JSON.h"
#include "platform/base/Files.h"
#include "platform/storage/Resources.h"
#include "sdk/engine/EnginePreferences.h"
#include "sdk/iap/FileCatalogSerializer.h"
#include "sdk/iap/InAppPurchaseSettings.h"
#include "sdk/iap/PrefsCatalogSerializer.h"
#include "sdk/json/Json.h"
#include "sdk/net/EngineWebClient.h"
#include "sdk/net/IWebRequest.h"
#include "sdk/util/TimeUtil.h"
#include "tests/sdk/iap/IapTestDoubles.h"
#include "tests/support/SessionTest.h"

#include <gmock/gmock.h>

namespace iap {
namespace {

using Error = FetchCatalogProductsError;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Used both by signedCatalog to sign and by the services of the first two fixtures to verify. If
// the two sides differed, every signed text here would end in InvalidDigest.
constexpr const char* key = "shared-key";

class CatalogServiceTest : public casino::SceneTest {
public:
    /// A catalog file whose digest is made as the back end makes it, over our own writing of the entries.
    static std::string signedCatalog(
        const std::string& entries, const std::string& extra = R"(,"generatedTimestamp":1700000000)")
    {
        // The digest covers the entries after a parse and a fresh serialization, while the file
        // below carries them as written. Line breaks and indentation in a test's raw string
        // therefore do not change the digest.
        const std::string canonical = sdk::Json::Serialize(sdk::Json::Deserialize(entries));
        // The extra text is pasted right behind the entries, so it must start with its own comma.
        // Passing an empty string leaves the timestamp out.
        return R"({"digest":")" + CatalogService::digestOf(canonical, key) + R"(","catalog":)" + entries + extra + "}";
    }

    // Goes straight to the parser, so no request is made and the service can do without a web
    // client.
    FetchCatalogProductsResult parse(const std::string& text) { return service->ParseProducts(text); }

    // Must stay above the service: members are initialized in declaration order, and the service's
    // initializer takes this pointer.
    std::shared_ptr<RecordingLogService> log = std::make_shared<RecordingLogService>();
    std::shared_ptr<CatalogService> service =
        std::make_shared<CatalogService>(nullptr, "http://game.localhost/catalog/x.json",
            platform::TimeSpan::fromSeconds(10), key, log, std::make_shared<InAppPurchaseSettings>());
};

TEST_F(CatalogServiceTest, KeepsTheValidEntriesOfASignedCatalog)
{
    // The second entry has no product_id. It is reported by its id and dropped, without failing
    // the catalog around it.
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
    // The adjustment "odd" holds the text "x" instead of a number, so it alone is left out. The
    // numeric 10 and 5 stay, in their written order.
    EXPECT_THAT(product.Adjustments.keys(), ElementsAre("bonus", "more"));
    EXPECT_EQ(result.CatalogTimestamp, platform::DateTime::fromUnixSeconds(1700000000));
    // One rejected entry makes exactly one remote log entry. The successful product adds none.
    EXPECT_THAT(log->messages(), ElementsAre("s3_catalog_product_invalid"));
}

TEST_F(CatalogServiceTest, RefusesWhatIsNotASignedCatalog)
{
    const std::string valid = R"([{"id":"a","product_id":"p"}])";
    // A correct digest for the entry with id "a". The fourth case below pairs it with an entry
    // with id "b", so a well-formed digest still fails when the content differs.
    const std::string goodDigest = CatalogService::digestOf(sdk::Json::Serialize(sdk::Json::Deserialize(valid)), key);
    struct Case {
        std::string text;
        Error error;
        std::string logged;
    };
    // The cases reach one step further each time: no text, JSON that is not an object, an object
    // without a digest, a digest of other entries, and at last a correctly signed but empty list.
    // That last one passes the digest check and fails only because nothing is left to sell.
    const Case cases[] = {
        {"", Error::EmptyResponse, "Catalog response is empty"},
        {"[1]", Error::InvalidResponse, "Could not parse the catalog response"},
        {R"({"catalog":)" + valid + "}", Error::InvalidDigest, "Invalid catalog digest"},
        {R"({"digest":")" + goodDigest + R"(","catalog":[{"id":"b","product_id":"p"}]})", Error::InvalidDigest,
            "Invalid catalog digest"},
        {signedCatalog("[]", ""), Error::NoProducts, ""},
    };
    for (const Case& c : cases) {
        // An empty text marks a case that ends without an expected error message, as the empty
        // catalog does.
        if (!c.logged.empty())
            expectError(c.logged);
        const auto result = parse(c.text);
        ASSERT_FALSE(result.IsSuccessful()) << c.text;
        EXPECT_EQ(result.ErrorInfo()->Error, c.error) << c.text;
    }
    // A forger must not learn from the log what the digest of a forged file should have been.
    const std::string forgedDigest =
        CatalogService::digestOf(sdk::Json::Serialize(sdk::Json::Deserialize(R"([{"id":"b","product_id":"p"}])")), key);
    EXPECT_EQ(timesLogged(forgedDigest), 0);
    // The remote log is held to the same rule as the local one: no entry sent in any of the cases
    // may have a field with the computed digest.
    for (const auto& sent : log->sent)
        EXPECT_FALSE(sent.entry.contains("computed_digest"));
}

TEST_F(CatalogServiceTest, TheDigestIgnoresCaseAndAMissingCatalogIsAnEmptyOne)
{
    const std::string entries = R"([{"id":"a","product_id":"p"}])";
    const std::string digest = CatalogService::digestOf(sdk::Json::Serialize(sdk::Json::Deserialize(entries)), key);
    std::string upper = digest;
    // Only letters change here, so the text differs from the digest in case alone and must still
    // be accepted.
    for (char& c : upper)
        c = static_cast<char>(std::toupper(c));
    EXPECT_TRUE(parse(R"({"digest":")" + upper + R"(","catalog":)" + entries + "}").IsSuccessful());

    // A file without a "catalog" field is verified as if it held "[]". Signing that text gives
    // NoProducts; if the missing field were digested any other way, the result would be
    // InvalidDigest.
    const std::string emptyDigest = CatalogService::digestOf("[]", key);
    const auto none = parse(R"({"digest":")" + emptyDigest + R"("})");
    EXPECT_EQ(none.ErrorInfo()->Error, Error::NoProducts);

    // Without generatedTimestamp the catalog is dated with the current time, so the clock is
    // pinned to make that date predictable.
    sdk::TimeUtil::OverrideDateTimeUtc = platform::DateTime(2030, 5, 1);
    EXPECT_EQ(parse(signedCatalog(entries, "")).CatalogTimestamp, platform::DateTime(2030, 5, 1));
    // The override is static and would leak into later tests in the same process. The check above
    // is an EXPECT, so this line is reached even when that check fails.
    sdk::TimeUtil::OverrideDateTimeUtc.reset();
}

TEST_F(CatalogServiceTest, TheCacheKeepsItemsAndTheTimeToTheSecond)
{
    const std::string folder = *platform::Files::makeTemporaryFolder();
    // The IAP subfolder does not exist yet. Load must report that as a missing cache, and Save
    // must create the folder itself.
    FileCatalogSerializer cache(folder + "/IAP/cachedCatalog.json");
    EXPECT_EQ(cache.Load().ErrorInfo()->Error, CatalogSerializerError::NoCacheFound);

    CatalogProduct product;
    product.Id = "coins_1";
    product.ProductId = "store.coins1";
    product.UsdAmount = sdk::Decimal::parse("1.99");
    product.Adjustments.set("bonus", 3);
    // The time has a fraction of 0.75 seconds on purpose: the cache keeps whole seconds, and this
    // value tells cutting off from rounding.
    const CachedCatalog saved{
        {std::make_shared<PurchasableItem>(product, nullptr)}, platform::DateTime::fromUnixSeconds(1700000000.75)};
    ASSERT_TRUE(cache.Save(saved).IsSuccessful());

    const auto loaded = cache.Load();
    ASSERT_TRUE(loaded.IsSuccessful());
    // 1700000000.75 comes back as 1700000000. Rounding would have given 1700000001.
    EXPECT_EQ(loaded.SuccessValue().CatalogTimestamp, platform::DateTime::fromUnixSeconds(1700000000));
    ASSERT_EQ(loaded.SuccessValue().Items.size(), 1u);
    // Loading builds new item objects, so the pointers differ and the contents are compared
    // through their dictionaries.
    EXPECT_EQ(loaded.SuccessValue().Items[0]->ToDictionary(), saved.Items[0]->ToDictionary());

    const std::string path = folder + "/IAP/cachedCatalog.json";
    // The 7 is not an object and is skipped, so one of the two elements is loaded. A bad element
    // does not make the rest of the cache unusable.
    platform::Files::write(path, R"({"timestamp":5,"catalog":[7,{"id":"a","product_id":"p"}]})");
    EXPECT_EQ(cache.Load().SuccessValue().Items.size(), 1u);
    // A cache without a timestamp is an error, not an empty catalog.
    platform::Files::write(path, R"({"catalog":[]})");
    EXPECT_EQ(cache.Load().ErrorInfo()->Message, "Exception while loading the catalog.");
    platform::Files::removeFolder(folder);
}

TEST_F(CatalogServiceTest, TheStoredSettingsCanKeepTheCacheToo)
{
    const auto prefs = std::make_shared<sdk::EnginePreferences>();
    // The key comes from the settings' default, which the HasKey check below pins to
    // "IAPCatalogCache". Changing that default would leave catalogs stored under the old key
    // unread.
    PrefsCatalogSerializer cache(prefs, InAppPurchaseSettings().CachedCatalogPreferencesKey);
    EXPECT_EQ(cache.Load().ErrorInfo()->Error, CatalogSerializerError::NoCacheFound);
    const CachedCatalog saved{{std::make_shared<PurchasableItem>(CatalogProduct{.Id = "a", .ProductId = "p"}, nullptr)},
        platform::DateTime::fromUnixSeconds(1700000000)};
    ASSERT_TRUE(cache.Save(saved).IsSuccessful());
    EXPECT_TRUE(prefs->HasKey("IAPCatalogCache"));
    EXPECT_EQ(cache.Load().SuccessValue().Items[0]->Id, "a");
    // The first Load of this test needs the key to be absent, so the entry is removed again at the
    // end.
    prefs->DeleteKey("IAPCatalogCache");
}

/// A web client whose requests end as a script says, one outcome per request in turn.
class ScriptedWebClient : public sdk::IWebClient {
public:
    enum class Outcome { TimeOut, ServerError, Catalog };

    // A request that holds only its address, headers and timeout. The other setters discard what
    // they are given, and sending passes control back to the client that made it.
    class Request : public sdk::IWebRequest {
    public:
        Request(ScriptedWebClient& client, std::string url)
            : client(client)
            , url(std::move(url))
        {
        }
        void Dispose() override {}
        std::string Url() const override { return url; }
        void SetUrl(std::string newUrl) override { url = std::move(newUrl); }
        sdk::WebMethod Method() const override { return sdk::WebMethod::Get; }
        void SetMethod(sdk::WebMethod) override {}
        sdk::StringMap& Headers() override { return headers; }
        float Age() const override { return 0; }
        float Timeout() const override { return timeout; }
        void SetTimeout(float seconds) override { timeout = seconds; }
        float ProgressTimeout() const override { return 0; }
        void SetProgressTimeout(float) override {}
        std::optional<std::string> Bytes() const override { return {}; }
        void SetBytes(std::optional<std::string>) override {}
        bool HoldCompletion() const override { return false; }
        void SetHoldCompletion(bool) override {}
        // The answer is a finished task, so any time between two requests comes from the service
        // and not from the web client.
        sdk::Task<sdk::WebResult> Send() override { return client.answer(*this); }
        bool HasSent() const override { return true; }
        float Progress() const override { return 1; }
        float UploadProgress() const override { return 1; }
        std::string ToString() const override { return "GET " + url; }

        // A plain reference, so the client must outlive its requests. The fixture's shared pointer
        // sees to that.
        ScriptedWebClient& client;
        std::string url;
        sdk::StringMap headers;
        float timeout = 0;
    };

    // A successful response: status 200, no headers, and the same text whether it is read as text
    // or as bytes.
    struct Body : sdk::IWebResponse {
        explicit Body(std::string text)
            : text(std::move(text))
        {
        }
        std::string Text() const override { return text; }
        std::string Bytes() const override { return text; }
        int Status() const override { return 200; }
        const sdk::StringMap& Headers() const override { return headers; }
        std::optional<std::string> GetHeader(std::string_view) const override { return {}; }
        std::string ToString() const override { return text; }
        std::string text;
        sdk::StringMap headers;
    };

    void Dispose() override {}
    Hook RewriteHook() const override { return {}; }
    void SetRewriteHook(Hook) override {}
    // Both overloads make the same kind of request. Headers, method and body are ignored, because
    // the script alone decides the outcome.
    std::shared_ptr<sdk::IWebRequest> CreateRequest(
        const std::string& url, const std::optional<sdk::StringMap>&) override
    {
        return std::make_shared<Request>(*this, url);
    }
    std::shared_ptr<sdk::IWebRequest> CreateRequest(
        sdk::WebMethod, const std::string& url, std::optional<std::string>) override
    {
        return std::make_shared<Request>(*this, url);
    }

    // Takes the next outcome off the front of the script and turns it into a web result. Once the
    // script has run out, further requests get ServerError, so a surplus retry fails instead of
    // reading past the end.
    sdk::Task<sdk::WebResult> answer(const Request& request)
    {
        // Stamped before the outcome is chosen, so failed requests count too. The list gives both
        // the number of requests and the waits between them.
        sent.push_back(sdk::TimeUtil::wallClock());
        const Outcome outcome = script.empty() ? Outcome::ServerError : script.front();
        if (!script.empty())
            script.erase(script.begin());
        if (outcome == Outcome::Catalog)
            return sdk::Tasks::FromResult(sdk::WebResult(nullptr, std::make_shared<Body>(catalog)));
        // The two failures differ only in their error code, which is what the retry rules tell
        // apart.
        const sdk::WebError error = outcome == Outcome::TimeOut ? sdk::WebError::Timeout : sdk::WebError::Status;
        return sdk::Tasks::FromResult(sdk::WebResult(nullptr, nullptr, false, error, "scripted"));
    }

    std::vector<Outcome> script;
    // The body that a Catalog outcome delivers. The fixture's fetch sets it before each run.
    std::string catalog;
    std::vector<platform::DateTime> sent;
};

class CatalogRetryTest : public casino::SceneTest {
public:
    // Runs one whole fetch with a new service. The script is replaced on each call, but the web
    // client's list of sent requests is not cleared, so a test that calls this twice must clear it
    // in between.
    FetchCatalogProductsResult fetch(CatalogRetryHelper mode, std::vector<ScriptedWebClient::Outcome> script)
    {
        web->script = std::move(script);
        web->catalog = CatalogServiceTest::signedCatalog(R"([{"id":"a","product_id":"p"}])");
        settings->CatalogRetryHelperState = mode;
        const auto service = std::make_shared<CatalogService>(
            web, "http://game.localhost/catalog/x.json", platform::TimeSpan::fromSeconds(10), key, nullptr, settings);
        const auto task = service->FetchProducts();
        // The explicit limit leaves room for the waits of the delayed mode, which in the longest
        // script here add up to 1 + 2 + 4 = 7 seconds.
        EXPECT_TRUE(runUntil([&] { return task.IsCompleted(); }, 60));
        return task.Result();
    }

    std::shared_ptr<ScriptedWebClient> web = std::make_shared<ScriptedWebClient>();
    std::shared_ptr<InAppPurchaseSettings> settings = std::make_shared<InAppPurchaseSettings>();
};

TEST_F(CatalogRetryTest, WithoutDelayOnlyTimeOutsAreTriedAgainAndAtMostThreeTimes)
{
    using enum ScriptedWebClient::Outcome;
    // One time-out and then the catalog make two requests in all.
    EXPECT_TRUE(fetch(CatalogRetryHelper::RetryThreeTimesWithNoDelay, {TimeOut, Catalog}).IsSuccessful());
    EXPECT_EQ(web->sent.size(), 2u);

    expectError("Error loading S3 catalog");
    web->sent.clear();
    // The first try and three retries use up the four time-outs. The catalog in fifth place is
    // never reached, so the fetch fails after four requests.
    EXPECT_EQ(fetch(CatalogRetryHelper::RetryThreeTimesWithNoDelay, {TimeOut, TimeOut, TimeOut, TimeOut, Catalog})
                  .ErrorInfo()
                  ->Error,
        Error::RequestFailed);
    EXPECT_EQ(web->sent.size(), 4u);

    web->sent.clear();
    // An error status ends the fetch at once in this mode, although the next outcome would have
    // been a success.
    EXPECT_FALSE(fetch(CatalogRetryHelper::RetryThreeTimesWithNoDelay, {ServerError, Catalog}).IsSuccessful());
    EXPECT_EQ(web->sent.size(), 1u);
}

TEST_F(CatalogRetryTest, WithDelayEveryFailureIsTriedAgainAfterAGrowingWait)
{
    using enum ScriptedWebClient::Outcome;
    // Three failures of both kinds and then a success. Each failure must lead to another request,
    // including the server errors that the mode without delay gives up on.
    EXPECT_TRUE(fetch(CatalogRetryHelper::IndefiniteRetriesWithDelay, {ServerError, TimeOut, ServerError, Catalog})
            .IsSuccessful());
    ASSERT_EQ(web->sent.size(), 4u);
    std::vector<long> waits;
    // Starts at 1 because each wait is measured from the request before it: four requests give
    // three waits. Rounding to whole seconds absorbs the small overhead of the running loop.
    for (size_t i = 1; i < web->sent.size(); ++i)
        waits.push_back(std::lround((web->sent[i] - web->sent[i - 1]).totalSeconds()));
    EXPECT_THAT(waits, ElementsAre(1, 2, 4));
}

// Uses the real web client against the session's server, so address, transport and signing are
// checked together.
class CatalogDownloadTest : public casino::SessionTest {
public:
    FetchCatalogProductsResult fetch(const std::string& name)
    {
        const auto settings = std::make_shared<InAppPurchaseSettings>();
        settings->CatalogRetryHelperState = CatalogRetryHelper::RetryThreeTimesWithNoDelay;
        const auto service = std::make_shared<CatalogService>(std::make_shared<sdk::EngineWebClient>(netSettings),
            "http://game.localhost/catalog/5000001/" + name + ".json", platform::TimeSpan::fromSeconds(10), configKey(),
            nullptr, settings);
        const auto task = service->FetchProducts();
        EXPECT_TRUE(runUntil([&] { return task.IsCompleted(); }));
        return task.Result();
    }

    // The key in the app's own configuration. Both the served and the built-in catalogs must be
    // signed with it.
    static std::string configKey() { return casino::Data::configJSON()->getString("purchase_client_key"); }

    std::shared_ptr<sdk::NetSettings> netSettings = std::make_shared<sdk::NetSettings>();
};

TEST_F(CatalogDownloadTest, TheBackEndAndTheAppShipCatalogsSignedWithTheAppsKey)
{
    const auto served = fetch("android-google_play-phone");
    ASSERT_TRUE(served.IsSuccessful());
    EXPECT_EQ(served.CatalogProducts.size(), 7u);
    EXPECT_EQ(served.CatalogProducts[0].Metadata.valueOr("qpayments_grant_code").ToString(), "coins_2");

    // Only ParseProducts is called on this service, so it needs no web client, address or timeout.
    const auto local = std::make_shared<CatalogService>(
        nullptr, "", platform::TimeSpan(), configKey(), nullptr, std::make_shared<InAppPurchaseSettings>());
    for (const char* name :
        {"android-google_play-phone", "android-google_play-tablet", "android-amazon-phone", "android-amazon-tablet"}) {
        // The built-in catalogs pass through the same digest check as downloaded ones. One signed
        // with another key would fail here under its name.
        const auto builtIn = local->ParseProducts(*platform::Resources::read(std::string("IAP/") + name));
        ASSERT_TRUE(builtIn.IsSuccessful()) << name;
        EXPECT_EQ(builtIn.CatalogProducts.size(), 7u);
    }
}

TEST_F(CatalogDownloadTest, ACatalogSignedWithAnotherKeyOrMissingIsRefused)
{
    // Changes the key on the server side only. The service still verifies with the app's key, so a
    // catalog that arrives whole is refused for its digest.
    server.overrideTables(platform::DataNode::parse(R"({"settings": {"payments": {"catalog_key": "not ours"}}})"));
    expectError("Invalid catalog digest");
    EXPECT_EQ(fetch("android-google_play-phone").ErrorInfo()->Error, Error::InvalidDigest);

    expectError("Error loading S3 catalog");
    // No catalog exists under this name, so the request itself fails. The error is RequestFailed
    // and not InvalidDigest, since there is nothing to verify.
    EXPECT_EQ(fetch("android-nowhere-phone").ErrorInfo()->Error, Error::RequestFailed);
}

} // namespace
} // namespace iap
