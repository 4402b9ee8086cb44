/*
 * Exercises the list of pending purchase requests and the JSON file that it is kept in. The
 * fixture gives each test a fresh temporary folder and a pinned clock, so ages in days come out
 * exact. Tests either write a file and load it, or add requests and load again to see what reached
 * the disk. Problems are checked through the recording log service, as loading goes on past bad
 * entries instead of failing.
 */
#include "sdk/iap/PurchaseRequests.h"
#include "platform/base/Files.h"
#include "sdk/iap/InAppPurchaser.h"
#include "sdk/json/Json.h"
#include "sdk/util/TimeUtil.h"
#include "tests/sdk/iap/IapTestDoubles.h"
#include "tests/support/SceneTest.h"

#include <gmock/gmock.h>

namespace iap {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A purchaser whose catalog holds one product.
class KnownProducts : public InAppPurchaser {
public:
    // Keyed by the store's product id, which is what a request holds. The item's own Id,
    // "coins_5", shows a test that a request's item came from here.
    PurchasableItemMap PurchasableItemsByProductId() const override
    {
        auto item = std::make_shared<PurchasableItem>("store.coins5");
        item->Id = "coins_5";
        return {{"store.coins5", item}};
    }
};

class PurchaseRequestsTest : public casino::SceneTest {
public:
    // Members are initialised before this body runs, so `now` is already set. Expiry and start
    // times are measured against it.
    PurchaseRequestsTest() { sdk::TimeUtil::OverrideDateTimeUtc = now; }
    ~PurchaseRequestsTest() override
    {
        // The override is a static that outlives the fixture, so leaving it set would pin the
        // clock for later tests.
        sdk::TimeUtil::OverrideDateTimeUtc.reset();
        platform::Files::removeFolder(folder);
    }

    // Without a text nothing is written, so the load reads whatever the folder already holds. That
    // is how tests read back what an earlier list saved.
    std::shared_ptr<PurchaseRequests> load(const std::optional<std::string>& file)
    {
        if (file)
            platform::Files::write(path(), *file);
        auto requests = std::make_shared<PurchaseRequests>(purchaser, log, folder);
        requests->Load();
        return requests;
    }

    std::string path() const { return folder + "/purchase_requests.json"; }

    /// An entry of the file that started some days before now.
    std::string entry(const std::string& id, int daysAgo, bool failed, const std::string& more = "") const
    {
        // The start time is written as local time text, so loading has to turn it back to UTC for
        // the ages to be right. `more` goes in just before the closing brace and must begin with a
        // comma.
        const std::string start = (now.addDays(-daysAgo)).toLocalTime().toString("M/d/yyyy h:mm:ss tt");
        return R"({"request_id":")" + id + R"(","product_id":"store.other","start_time":")" + start + R"(","failed":)"
            + (failed ? "true" : "false") + more + "}";
    }

    static std::vector<std::string> ids(const PurchaseRequests& requests)
    {
        std::vector<std::string> found;
        for (const auto& request : requests.requests())
            found.push_back(request->RequestId);
        return found;
    }

    const platform::DateTime now = platform::DateTime(2030, 3, 10, 12);
    const std::string folder = *platform::Files::makeTemporaryFolder();
    std::shared_ptr<KnownProducts> purchaser = std::make_shared<KnownProducts>();
    std::shared_ptr<RecordingLogService> log = std::make_shared<RecordingLogService>();
};

TEST_F(PurchaseRequestsTest, AMissingFileIsAnEmptyList)
{
    EXPECT_THAT(load(std::nullopt)->requests(), IsEmpty());
    EXPECT_THAT(log->sent, IsEmpty());
}

TEST_F(PurchaseRequestsTest, AnUnreadableFileIsSetAsideAndNeverDeleted)
{
    allowError("The pending purchases are not a list.");
    for (const std::string text : {"{}", "[{\"request_id\":", "\"text\""}) {
        expectError("Could not load PurchaseRequests from local storage");
        EXPECT_THAT(load(text)->requests(), IsEmpty());
        EXPECT_FALSE(platform::Files::exists(path()));
        // The damaged file lives on under another name with its text unchanged. It is removed at
        // the end of the round so that the next one again finds exactly one file.
        const auto kept = platform::Files::fileNames(folder);
        ASSERT_EQ(kept.size(), 1u) << text;
        EXPECT_EQ(platform::Files::read(folder + "/" + kept[0]), text);
        platform::Files::remove(folder + "/" + kept[0]);
    }
}

TEST_F(PurchaseRequestsTest, LoadingSkipsBadEntriesAndDropsOnlyFailedOldOnes)
{
    // The age limit is ten days and counts against failed requests alone: 11 days open stays, 11
    // days failed goes, 9 days failed stays. The last two entries are a number and an object
    // without a request id, and both are skipped.
    const std::string file = "[" + entry("open-old", 11, false) + "," + entry("failed-old", 11, true) + ","
        + entry("failed-recent", 9, true) + R"(,7,{"product_id":"x"}])";
    const auto requests = load(file);
    EXPECT_THAT(ids(*requests), ElementsAre("open-old", "failed-recent"));
    // A superset, because the entries that are kept name a product the catalog lacks, which is
    // logged as well.
    EXPECT_THAT(
        log->messages(), testing::IsSupersetOf({"request_expired", "request_obj_null", "malformed_purchase_request"}));
    for (const auto& sent : log->sent) {
        if (sent.entry.valueOr("message") == "malformed_purchase_request")
            EXPECT_EQ(sent.entry.valueOr("payload"), file);
    }
    // Loading leaves the file as it was.
    EXPECT_EQ(platform::Files::read(path()), file);
}

TEST_F(PurchaseRequestsTest, ARequestWithoutItsItemTakesTheCatalogsOrGoesOnWithout)
{
    const auto requests =
        load("[" + entry("known", 1, false, R"(,"product_id":"store.coins5")") + "," + entry("gone", 1, false) + "]");
    ASSERT_EQ(requests->requests().size(), 2u);
    // The entry has product_id twice, and the later one, "store.coins5", is the one that counts.
    // Its item is then found in the catalog.
    EXPECT_EQ(requests->FindById("known")->PurchasableItem->Id, "coins_5");
    EXPECT_FALSE(requests->FindById("gone")->PurchasableItem);
    EXPECT_THAT(log->messages(), ElementsAre("product_does_not_exist"));
}

TEST_F(PurchaseRequestsTest, TheNewestComesFirstAndFindingItChangesNoOrder)
{
    const auto requests = load(std::nullopt);
    const auto a = PurchaseRequest::CreateRequest("store.a", sdk::JsonObject{{"ref", "x"}});
    // Moving the clock between the two creations makes `b` the later one by five seconds, whatever
    // order they are added in.
    sdk::TimeUtil::OverrideDateTimeUtc = now.addSeconds(5);
    const auto b = PurchaseRequest::CreateRequest("store.b");
    a->PurchasableItem = std::make_shared<PurchasableItem>("store.a");
    a->PurchasableItem->Id = "a";
    requests->Add(b);
    requests->Add(a);
    // Added last, but started first.
    EXPECT_EQ(requests->GetLastPurchaseRequest(), b);
    // Add puts a request at the front, so adding b and then a gives a, b. Asking for the latest
    // goes by start time instead, and must not sort the list itself to find it.
    EXPECT_THAT(ids(*requests), ElementsAre(a->RequestId, b->RequestId));
    EXPECT_EQ(requests->FindByProductId("store.a"), a);

    // Nothing saved the list explicitly: Add had already written the file that this second list
    // reads.
    const auto again = load(std::nullopt);
    EXPECT_THAT(ids(*again), ElementsAre(a->RequestId, b->RequestId));
    const auto& read = *again->FindById(a->RequestId);
    EXPECT_EQ(read.StartTime, now);
    EXPECT_EQ(read.PurchasableItem->Id, "a");
    EXPECT_EQ(read.Metadata.valueOr("ref").ToString(), "x");
}

TEST_F(PurchaseRequestsTest, DeletingWritesOnlyWhenSomethingMatches)
{
    const auto requests = load(std::nullopt);
    const auto a = PurchaseRequest::CreateRequest("store.a");
    requests->Add(a);
    // With the file gone, its return would betray a write. A delete that matches nothing must
    // leave the folder without it.
    platform::Files::remove(path());
    requests->Delete([](const PurchaseRequest& request) { return request.ProductId == "nothing"; });
    EXPECT_FALSE(platform::Files::exists(path()));
    requests->DeleteById(a->RequestId);
    // Removing the last request writes an empty list and does not delete the file.
    EXPECT_EQ(platform::Files::read(path()), "[]");
}

TEST_F(PurchaseRequestsTest, ARequestExpiresAfterTenDaysExactly)
{
    const auto request = PurchaseRequest::CreateRequest("p");
    EXPECT_EQ(request->RequestId.size(), 36u);
    // The limit is exclusive: at exactly ten days the request still stands, and one second later
    // it has expired.
    sdk::TimeUtil::OverrideDateTimeUtc = now.addDays(10);
    EXPECT_FALSE(request->HasExpired());
    sdk::TimeUtil::OverrideDateTimeUtc = now.addDays(10).addSeconds(1);
    EXPECT_TRUE(request->HasExpired());
}

} // namespace
} // namespace iap
