#pragma once

#include "core/Prelude.h"
#include "media/bundles/AssetDelegates.h"
#include "platform/base/OrderedMap.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace casino {

class AssetBundleContainer;
class AssetBundleDownloader;
class AssetBundleManifest;
class Dict;

/// Hands out assets by resource path: from a bundle, downloaded first if need be, or from the built-in resources.
class AssetBundleManager : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<AssetBundleManager>& type);

    static constexpr int BASE_VERSION = 0;
    static constexpr int MAX_CONCURRENT_DOWNLOADS = 3;
    static constexpr float UNUSED_CHECK_TIME = 10;
    /// The stored setting that names the client version for which the cache was filled.
    static constexpr const char* VERSION_PREF = "AssetBundleVersion";
    static constexpr const char* bundleV2Extension = ".bundlev2";
    static constexpr const char* PLATFORM = "android";

    static Ref<AssetBundleManager> Instance();
    static void resetStaticClassData();

    static bool Ready() { return Instance()->assetManifestV2Ready; }
    static bool DownloadsEnabled() { return Instance()->downloadsEnabled; }
    static void setDownloadsEnabled(bool enabled) { Instance()->downloadsEnabled = enabled; }
    static std::string BundleManifestName() { return Instance()->bundleManifestName; }

    /// One of the callbacks is called: at once, or when the asset's bundle is in.
    static void load(const std::string& resourcePath, AssetLoadDelegate successCallback, AssetFailDelegate failCallback,
        const Shared<Dict>& data = {});

    /// The asset from a loaded bundle, or else from the built-in resources; none if there is no such asset.
    static Value loadImmediately(const std::string& path, AssetKind kind);
    static void fallbackToLoadFromResources(const std::string& resourcePath, const AssetLoadDelegate& successCallback,
        const AssetFailDelegate& failCallback, const Shared<Dict>& data);

    /// Downloads a bundle, given by its base name or its full name, ahead of its use.
    static void cache(const std::string& bundleName, bool keepLoaded = false);
    static bool isCached(const std::string& bundleName);

    /// Whether the asset can be had without a download.
    static bool isAvailable(const std::string& resourcePath);
    static bool isImmediatelyAvailable(const std::string& resourcePath);

    /// Also true for a path that is in no bundle.
    static bool hasFailed(const std::string& resourcePath);
    static void clearFailed(const std::string& resourcePath);

    /// Empty for a path that is in no bundle.
    static std::string getBundleNameForResource(const std::string& resourcePath);

    /// Assets that were taken from the bundle stay usable.
    static void unload(const std::string& bundleName);
    static float loadProgress();
    static float loadProgress(const std::string& bundleName);

    /// They stay in the queue, and a later request for the same bundle resumes them.
    static void cancelDownloads();

    /// The player ran out of patience with these bundles, so their next try goes to another host.
    static void cancelDownloadsOnClick(const List<std::string>& downloadBundleNames);
    static int getBundleVersion(const std::string& bundleName);
    static void incrementBundleVersion(const std::string& bundleName);

    static inline bool useAssetBundles = true;
    /// For development: bundles come from the build folder.
    static inline bool useLocalBundles = false;

protected:
    void onCreate() override;
    void update() override;

private:
    using Download = Ref<AssetBundleDownloader>;

    static constexpr int NO_HOST = -1;

    /// Empty when the bundle is loaded already or cannot be downloaded.
    Download downloadAssetBundle(const std::string& bundleName, const std::string& resourcePath = {},
        const AssetLoadDelegate& successCallback = {}, const AssetFailDelegate& failCallback = {},
        const Shared<Dict>& data = {});
    bool mayDownload(const std::string& bundleName, const std::string& resourcePath);
    Download queueDownload(const std::string& bundleName);
    Download findDownload(const std::string& bundleName) const;
    std::string fullNameOf(const std::string& bundleName) const;
    Value loadedAsset(const std::string& bundleName, const std::string& resourcePath) const;
    void unloadUnusedBundles();
    void Log(const std::string& msg) const;
    void LogExtra(const std::string& msg) const;

    // Hosts
    void initBundleBaseUrls();
    List<std::string> getAllUrlsForBundle(const std::string& bundleName);
    std::string getUrlForBundle(const std::string& bundleName);

    /// The new version is in no cache, so the bundle is fetched afresh from the next host.
    std::string getNextUrlForBundle(const std::string& bundleName);
    void nextHostIndex();

    // The queue
    /// A copy, since callbacks queue more. A bundle's dependencies are queued after it, and so come first.
    List<Download> newestFirst() const { return {assetBundlesToDownload.rbegin(), assetBundlesToDownload.rend()}; }

    void watchDownloads();
    void startDownloads();
    void finishDownload(const Download& download);
    void markFailed(const std::string& bundleName);

    // Errors
    void _handleDownloadError(const Download& download, const std::string& error);
    void _downloadErrorCallback(Shared<Dict> answerArgs);
    void _unpauseDownloads();
    void _goBackToLobbyOnError();

    // Statistics. A session lasts from the first active download until none is active.
    void trackSession();
    void trackStart();
    void trackProgress();
    void trackComplete();
    void trackCancel();
    void track(const std::string& stage, const std::string& progress = {}) const;

    static inline Ref<AssetBundleManager> instance;

    bool isDownloading = false;
    bool assetManifestV2Ready = false;
    Ref<AssetBundleManifest> manifestV2;
    bool downloadsEnabled = true;
    std::string bundleManifestName;
    List<Download> assetBundlesToDownload;
    OrderedMap<std::string, Ref<AssetBundleContainer>> loadedAssetBundles;
    /// Kept in debug mode only; otherwise every request tries again.
    List<std::string> failedAssetBundleDownloads;

    int currentHostIndex = 0;
    List<std::string> bundleBaseUrlsList;
    OrderedMap<std::string, int> assetBundleToHostIndexMap;

    float trackStartTime = 0;
    int currentTrackStep = 0;
    bool cancelled = false;
    bool sessionHadFailure = false;

    bool verbose = true;
    bool extraVerbose = false;
};

} // namespace casino
