/*
 * Tests how bundles and images are named, fetched, cached and recovered after errors, on two
 * levels. DownloadTest intercepts web requests and holds them, so a test asks for something, runs
 * a few frames until the request exists, answers it by file name, and then compares the recorded
 * results and URLs. BundleGameTest plays the whole game against the test server, disturbs its
 * bundle downloads on demand and follows the error dialog and the tracking reports. A request must
 * have been made before it can be answered, so the frames between asking and answering matter.
 */
#include "app/Glb.h"
#include "app/loading/Loading.h"
#include "core/collections/Dict.h"
#include "core/data/Data.h"
#include "media/assets/DisplayAsset.h"
#include "media/bundles/AssetBundleDownloader.h"
#include "media/bundles/AssetBundleManager.h"
#include "media/bundles/AssetBundleManifest.h"
#include "media/bundles/AssetBundleMapping.h"
#include "platform/base/Compression.h"
#include "platform/base/DataNode.h"
#include "platform/base/Encoding.h"
#include "platform/base/Files.h"
#include "platform/base/Strings.h"
#include "platform/net/DownloadCache.h"
#include "platform/net/WebRequest.h"
#include "platform/render/Texture.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Resources.h"
#include "platform/storage/Settings.h"
#include "tests/support/GameTest.h"
#include "tests/support/UiTest.h"

namespace casino {
namespace {

TEST(BundleNames, AreShortened)
{
    EXPECT_EQ(AssetBundleManifest::convertFullBundleNameToBaseBundleName(
                  "gen01_jxt_" + std::string(32, 'a') + "_0123abcd.bundlev2"),
        "gen01");
    // Each result is in lower case and without its ending, but keeps its spaces.
    // "Assets/Data/Games/gen01/" goes entirely, while "Assets/Assets Games/gen01/" leaves
    // "games/gen01/".
    const std::pair<const char*, const char*> paths[] = {
        {"Assets/ToBundle/Images/Lobby_Options/Gen01.png", "images/lobby_options/gen01"},
        {"Assets/Data/Games/gen01/Sounds/spin_loop.wav", "sounds/spin_loop"},
        {"Assets/Assets Games/gen01/Reels/Reel Frame.png", "games/gen01/reels/reel frame"},
    };
    for (const auto& [full, brief] : paths)
        EXPECT_EQ(AssetBundleMapping::longAssetPathToShortPath(full), brief);
}

/// Every request waits until the test answers it.
class DownloadTest : public UiTest {
public:
    DownloadTest()
    {
        Data::debugMode = false;
        Glb::staticAssetHosts = {"http://one", "http://two"};
        Glb::bundleBaseUrl = Glb::mobileStreamingAssetsUrl = "http://one/";
        Resources::put("bundleContentsV2_android", DataNode::parse(R"({
            "bundle_name_to_assets": {"a.bundlev2": ["a", "a_sub1"], "b.bundlev2": ["b"], "c.bundlev2": ["c"], "d.bundlev2": ["d"],
                "top.bundlev2": ["top"]},
            "bundle_dependencies": {"top.bundlev2": ["a.bundlev2"]}})"));
        // Requests are kept by file name, query included, so a second request for the same file
        // takes the first one's place in `open` and is the one answered, while `urls` keeps both.
        WebRequest::setInterceptor([this](WebRequest& request) {
            request.hold();
            urls.push_back(request.url());
            open[Files::nameOf(request.url())] = &request;
        });
    }

    // Results land in `answers` in the order they arrive: the text itself, "other" for an asset
    // that is no string, or "failed".
    void load(const std::string& path)
    {
        AssetBundleManager::load(
            path,
            [this](std::string, Value asset, Shared<Dict>) { answers.push_back(asset.valueOr<std::string>("other")); },
            [this](std::string, Shared<Dict>) { answers.push_back("failed"); });
    }

    void answer(const std::string& file, const std::string& body, int status = 200)
    {
        open.at(file)->answer(body, status);
        frames(6);
    }

    /// A bundle whose one text, of two parts, is named after it.
    void deliver(const std::string& name)
    {
        // The long path shortens to the name that load() asks for: "Assets/ToBundle/a.txt" becomes
        // "a", and its data decodes to "a", which is then the recorded answer.
        const auto asset = DataNode::object({{"name", "Assets/ToBundle/" + name + ".txt"}, {"data", toBase64(name)}});
        const auto bundle = DataNode::object({{"assets", DataNode::array({asset, asset})}});
        answer(name + ".bundlev2", compressBytes(bundle.toText(), Compression::Gzip));
    }

    void loadImage(const std::string& path, const std::string& secondary = {}, Shared<Dict> data = nullptr)
    {
        // A failed image arrives as a null texture and is recorded too, so `images` has an entry
        // for each finished load.
        const auto keep = [this](Shared<Texture> texture, Shared<Dict>) { images.push_back(texture); };
        RoutineRunner::instance()->StartCoroutine(DisplayAsset::loadTextureFromBundle(path, keep, data, secondary));
        frames(3);
    }

    const std::string picture = *Resources::read("art/coin.svg");
    List<std::string> urls;
    OrderedMap<std::string, WebRequest*> open;
    List<std::string> answers;
    List<Shared<Texture>> images;
};

// No frame runs between the loads and the check, so both callbacks have to come during load()
// itself; a path that belongs to no bundle fails just as promptly.
TEST_F(DownloadTest, BuiltInContentComesAtOnce)
{
    load("kit/button");
    load("nowhere");
    EXPECT_EQ(answers, (List<std::string>{"other", "failed"}));
}

// Five loads need four bundles, since "a" and "A_sub1" both lie in a. Bundles d, c and b take the
// three places; a is requested only once c is done, and its single download answers both loads.
TEST_F(DownloadTest, TheNewestThreeGoFirstAndRequestsShareADownload)
{
    for (const char* path : {"a", "A_sub1", "b", "c", "d"})
        load(path);
    frames(3);
    EXPECT_EQ(open.keys(), (List<std::string>{"d.bundlev2", "c.bundlev2", "b.bundlev2"}));
    deliver("c");
    deliver("a");
    EXPECT_EQ(answers, (List<std::string>{"c", "a", "a"}));
    EXPECT_EQ(urls.count(), 4);
}

TEST_F(DownloadTest, ACancelledBundleResumesWithItsDependency)
{
    load("top");
    frames(3);
    AssetBundleManager::cancelDownloads();
    frames(3);
    load("top");
    frames(3);
    deliver("top");
    EXPECT_TRUE(answers.empty());
    deliver("a");
    EXPECT_EQ(answers, List<std::string>{"top"});
}

TEST_F(DownloadTest, AStallMovesToTheOtherHost)
{
    load("a");
    seconds(10.5);
    EXPECT_EQ(timesLogged("Pausing download"), 1);
    EXPECT_EQ(AssetBundleManager::getBundleVersion("a.bundlev2"), 1);
    EXPECT_EQ(AssetBundleDownloader::STALL_TIMEOUT, 20);

    // Asking again takes up the paused download, and the callback from the first load is still
    // waiting for it: `answers` gets its "a" though load() ran once.
    AssetBundleManager::cache("a");
    frames(3);
    deliver("a");
    EXPECT_EQ(answers, List<std::string>{"a"});
    EXPECT_NE(urls.front(), urls.back());
}

TEST_F(DownloadTest, ADamagedDownloadIsNotKept)
{
    expectError("unpack error");
    load("a");
    frames(3);
    answer("a.bundlev2", "nonsense");
    EXPECT_EQ(answers, List<std::string>{"failed"});
    EXPECT_FALSE(AssetBundleManager::isCached("a"));
}

TEST_F(DownloadTest, TheSweepDropsWhatTheNewSceneDoesNotUse)
{
    AssetBundleManager::cache("a");
    // The flag is what sets b apart from a: the sweep after the scene change leaves b immediately
    // available.
    AssetBundleManager::cache("b", true);
    frames(3);
    deliver("a");
    deliver("b");
    Resources::put("scenes/empty", DataNode::parse(R"({"children": {}})"));
    Scenes::load("empty");
    seconds(11);
    EXPECT_FALSE(AssetBundleManager::isImmediatelyAvailable("a"));
    EXPECT_TRUE(AssetBundleManager::isImmediatelyAvailable("b"));

    // No new request is made and nothing is delivered, so a comes back from what was kept of the
    // first download.
    load("a");
    frames(3);
    EXPECT_EQ(answers, List<std::string>{"a"});
    EXPECT_EQ(urls.count(), 2);
}

TEST_F(DownloadTest, AnImageIsFetchedOnceForEachContentVersion)
{
    Glb::mobileStreamingAssetsVersion = 36;
    loadImage("ads/sale.png");
    loadImage("ads/sale.png");
    answer("sale.png?version=36", picture);
    ASSERT_EQ(images.count(), 2);
    EXPECT_EQ(images[0], images[1]);

    DisplayAsset::preloadTexture("ads/sale.png");
    EXPECT_TRUE(DisplayAsset::wasStreamedNonLobbyOptionTexture(images[0]));

    DisplayAsset::cleanupSessionCache();
    loadImage("ads/sale.png");
    EXPECT_TRUE(images[2]);
    EXPECT_EQ(urls.count(), 1);

    // With the session cache cleared, only what was kept for version 36 could serve the image. The
    // new version changes the URL, so it is requested again and, unanswered, not cached.
    DisplayAsset::cleanupSessionCache();
    Glb::mobileStreamingAssetsVersion = 37;
    loadImage("ads/sale.png");
    EXPECT_EQ(urls.count(), 2);
    EXPECT_FALSE(DisplayAsset::isTextureCached("ads/sale.png"));
}

TEST_F(DownloadTest, AMissingImageIsMarkedAndRemembered)
{
    expectError("Could not load");
    Glb::mobileStreamingAssetsVersion = 1;
    const auto tile = spawnUi(R"({"children": {"Image": {"extends": "kit/card"}}})");
    loadImage("gone.png", "gone.png", Dict::create(D::IMAGE_TRANSFORM, tile->find("Image")->transform()));
    EXPECT_EQ(tile->children().count(), 2);
    screenshot("image_loading.png");

    // The second path is the same as the first, so the first 404 leads to another request under
    // the same name, and that takes its own answer.
    answer("gone.png?version=1", "", 404);
    answer("gone.png?version=1", "", 404);
    screenshot("image_broken.png");
    ASSERT_EQ(tile->children().count(), 2);
    EXPECT_EQ(tile->children()[1]->transform()->localPosition().y, -192);

    loadImage("gone.png");
    EXPECT_EQ(images, (List<Shared<Texture>>{nullptr, nullptr}));
    EXPECT_EQ(urls.count(), 2);
}

class BundleGameTest : public GameTest {
public:
    static constexpr const char* IMAGE = "Images/lobby_options/generic/coming_soon";
    static constexpr const char* BUNDLE = "main_img_lobby_options_jxt.bundlev2";

    static bool hasImage()
    {
        return AssetBundleManager::loadImmediately(IMAGE, AssetKind::Texture).is<Shared<Texture>>();
    }
};

TEST_F(BundleGameTest, TheCacheServesUntilTheAppIsUpdated)
{
    startToLobby();
    EXPECT_TRUE(hasImage());

    server.disturb({.path = "bundlesv2", .times = standin::Disturbance::always});
    restart();
    EXPECT_TRUE(hasImage());

    EXPECT_EQ(Settings::getString("AssetBundleVersion"), Glb::clientVersion());
    Settings::setString("AssetBundleVersion", "0.1");
    Settings::save();
    // The saved version no longer matches the client's, so creating the manager throws the old
    // downloads away.
    restartEngine();
    AssetBundleManager::Instance();
    EXPECT_FALSE(Files::isFolder(DownloadCache::folder()));
}

TEST_F(BundleGameTest, RetryFetchesAFailedBundle)
{
    startToLobby();
    closeDialogs();
    // The bundle has to leave both memory and the download cache, or cache() would have nothing to
    // fetch and no error would appear.
    AssetBundleManager::unload(BUNDLE);
    DownloadCache::clear();
    server.disturb({.path = "bundlesv2"});
    AssetBundleManager::cache(BUNDLE);
    waitForText("RETRY");
    seconds(1);
    screenshot("bundle_error.png");
    tap("Generic Dialog/Option 1");
    waitFor("the bundle", hasImage);
}

/// The reports of finished download sessions in what the game has sent.
int completedDownloadSessions(const DataNode& node)
{
    int found = 0;
    // The quotes belong to the search, so "1000" does not count as "100".
    if (node.isObject() && node["counter"].asString() == "game_download" && containsText(node.toText(), R"("100")"))
        ++found;
    for (const DataNode& item : node.items())
        found += completedDownloadSessions(item);
    for (const auto& member : node.members())
        found += completedDownloadSessions(member.second);
    return found;
}

TEST_F(BundleGameTest, ASessionLeftPausedByAnErrorIsNotReportedComplete)
{
    const auto timesCompleted = [this] {
        int times = 0;
        for (const DataNode& call : server.received("track"))
            times += completedDownloadSessions(call);
        return times;
    };
    startToLobby();
    closeDialogs();
    // Downloads from the start get time to finish and be reported, so that they fall into
    // `before`.
    seconds(12);
    const int before = timesCompleted();
    AssetBundleManager::unload(BUNDLE);
    DownloadCache::clear();
    server.disturb({.path = "bundlesv2"});
    AssetBundleManager::cache(BUNDLE);
    waitForText("RETRY");
    seconds(12);
    EXPECT_EQ(timesCompleted(), before);

    tap("Generic Dialog/Option 1");
    waitFor("the bundle", hasImage);
    seconds(12);
    EXPECT_EQ(timesCompleted(), before + 1);
}

} // namespace
} // namespace casino
