// The download queue.

#include "media/bundles/AssetBundleManager.h"

#include "core/collections/Dict.h"
#include "core/data/Data.h"
#include "media/bundles/AssetBundleContainer.h"
#include "media/bundles/AssetBundleDownloader.h"
#include "media/bundles/AssetBundleManifest.h"
#include "platform/base/Format.h"
#include "platform/bundles/BundleRequest.h"
#include "platform/scene/Scenes.h"

#include <algorithm>

namespace casino {

// The order matters: finished downloads give up their places before new ones start, and the
// session is judged on the result. When watchDownloads() empties the queue, trackSession() still
// runs in this call and so sees the session end.
void AssetBundleManager::update()
{
    if (assetBundlesToDownload.empty())
        return;
    watchDownloads();
    startDownloads();
    trackSession();
}

// The mean over the queue, or 1 when nothing is active. Finished downloads leave the queue, so the
// value can fall: 0.9, 0.5 and 0.1 give 0.5, and once the first is done and gone, the other two
// give 0.3.
float AssetBundleManager::loadProgress()
{
    const auto& queue = Instance()->assetBundlesToDownload;
    if (!instance->isDownloading || queue.empty())
        return 1;
    float sum = 0;
    for (const Download& download : queue)
        sum += download->loadProgress();
    return sum / queue.count();
}

// A result of 1 doesn't prove that the bundle is loaded: a bundle that isn't in the queue, for
// whatever reason, also gives 1.
float AssetBundleManager::loadProgress(const std::string& bundleName)
{
    const Download download = Instance()->findDownload(bundleName);
    return download && instance->isDownloading ? download->loadProgress() : 1;
}

void AssetBundleManager::cancelDownloads()
{
    for (const Download& download : Instance()->assetBundlesToDownload)
        download->cancelDownload();
    instance->trackCancel();
}

// All downloads are cancelled, but only the named ones get a new version and URL; the others keep
// theirs for when they are resumed. Names are compared with the full bundle names in the queue.
void AssetBundleManager::cancelDownloadsOnClick(const List<std::string>& downloadBundleNames)
{
    cancelDownloads();
    for (const Download& download : instance->assetBundlesToDownload) {
        if (!downloadBundleNames.contains(download->bundleName))
            continue;
        instance->Log("User manually cancelled download: " + download->bundleName);
        download->bundleUrl = instance->getNextUrlForBundle(download->bundleName);
    }
}

// Requests for one bundle share a single queue entry, and each request with a resource path adds
// its own callbacks to it. Without a path the bundle is only fetched, as for cache or
// dependencies.
AssetBundleManager::Download AssetBundleManager::downloadAssetBundle(const std::string& bundleName,
    const std::string& resourcePath, const AssetLoadDelegate& successCallback, const AssetFailDelegate& failCallback,
    const Shared<Dict>& data)
{
    if (loadedAssetBundles.contains(bundleName)) {
        LogExtra(formatText(
            "AssetBundleManager.downloadAssetBundle {0} for {1}: bundle already loaded", bundleName, resourcePath));
        // No callback is called on this path, so a caller that wants an asset has to look among
        // the loaded bundles itself.
        return nullptr;
    }
    if (resourcePath.empty())
        LogExtra(formatText("AssetBundleManager.downloadAssetBundle {0} to cache", bundleName));
    else
        LogExtra(formatText("AssetBundleManager.downloadAssetBundle {0} for {1}", bundleName, resourcePath));

    if (!mayDownload(bundleName, resourcePath)) {
        // A refused request is still answered, from the built-in resources, through the callbacks
        // it came with.
        fallbackToLoadFromResources(resourcePath, successCallback, failCallback, data);
        return nullptr;
    }

    Download download = findDownload(bundleName);
    if (!download)
        download = queueDownload(bundleName);
    else if (!resourcePath.empty())
        LogExtra(formatText(
            "AssetBundleManager.downloadAssetBundle {0} for {1}: already being downloaded", bundleName, resourcePath));

    if (!resourcePath.empty())
        download->addNotify(resourcePath, successCallback, failCallback, data);
    // Cancelled and paused downloads stay in the queue, so a new request has to wake the entry it
    // found; otherwise its callbacks would wait on a stopped download.
    if (download->cancelled || download->paused) {
        LogExtra(
            formatText("AssetBundleManager.downloadAssetBundle {0} for {1}: was paused/cancelled, resuming download",
                bundleName, resourcePath));
        download->resume();
    }
    return download;
}

// Decides whether a request may enter the queue. Switching downloads off still lets cached bundles
// through, but in debug mode a bundle that failed before is refused even if it is cached.
bool AssetBundleManager::mayDownload(const std::string& bundleName, const std::string& resourcePath)
{
    // Local bundles skip this check, as they aren't fetched from a host. A resource that is in no
    // bundle has an empty bundle name and ends up here too.
    if (!useLocalBundles && !bundleName.ends_with(bundleV2Extension)) {
        LogExtra(formatText(
            "AssetBundleManager.downloadAssetBundle {0} for {1}: no url mapping found", bundleName, resourcePath));
        return false;
    }
    const bool failedBefore = Data::debugMode && failedAssetBundleDownloads.contains(bundleName);
    if (!failedBefore && (downloadsEnabled || isCached(bundleName)))
        return true;

    if (!downloadsEnabled)
        Log(formatText(
            "AssetBundleManager.downloadAssetBundle {0} for {1}: downloads disabled", bundleName, resourcePath));
    if (failedBefore)
        Log(formatText("AssetBundleManager.downloadAssetBundle {0} for {1}: previous download failed, skipping",
            bundleName, resourcePath));
    return false;
}

AssetBundleManager::Download AssetBundleManager::queueDownload(const std::string& bundleName)
{
    const Download download = sceneObject()->addComponent<AssetBundleDownloader>();
    download->bundleName = bundleName;
    download->bundleUrl = getUrlForBundle(bundleName);
    // Queued before its dependencies are looked at, so that a dependency pointing back to this
    // bundle finds the entry through findDownload() and doesn't queue it again without end.
    assetBundlesToDownload.push_back(download);
    if (!manifestV2)
        return download;

    for (const std::string& needed : manifestV2->getBundleDependencies(bundleName)) {
        // A dependency that is already loaded only records its new user. Otherwise it is queued or
        // found in the queue, and the two are linked both ways. If it may not be downloaded,
        // nothing comes back and no link is made.
        if (const Ref<AssetBundleContainer> container = loadedAssetBundles.valueOr(needed)) {
            container->referencedBy.push_back(download);
        } else if (const Download dependency = downloadAssetBundle(needed)) {
            download->dependsOn.push_back(dependency);
            dependency->referencedBy.push_back(download);
        }
    }
    return download;
}

AssetBundleManager::Download AssetBundleManager::findDownload(const std::string& bundleName) const
{
    for (const Download& download : assetBundlesToDownload) {
        if (download->bundleName == bundleName)
            return download;
    }
    return nullptr;
}

// Works on a copy of the queue, because finishDownload() removes entries during the loop. Both an
// error and a stall pause the download and move it to a new URL, but only an error marks the
// bundle as failed.
void AssetBundleManager::watchDownloads()
{
    for (const Download& download : newestFirst()) {
        if (!download->downloadStarted)
            continue;
        if (download->isDone) {
            finishDownload(download);
        } else if (download->www && !download->www->error().empty()) {
            _handleDownloadError(download, download->www->error());
            markFailed(download->bundleName);
        } else if (download->isStalled()) {
            _handleDownloadError(download, formatText("Stalled progress on bundle '{0}'", download->bundleName));
            // Raised after each stall, so that a slow connection isn't taken for a stalled one
            // over and over.
            AssetBundleDownloader::increaseStallTimeout();
        }
    }
}

void AssetBundleManager::startDownloads()
{
    // One that only waits for its dependencies must not take up the place that they need.
    const auto isFetching = [](const Download& download) { return download->downloadStarted && !download->bundle; };
    // If four downloads have started and two of them already hold their bundle, two are fetching
    // and one more may start. The count goes up with each start, so one pass can't exceed the
    // limit.
    int fetching = std::ranges::count_if(assetBundlesToDownload, isFetching);
    for (const Download& download : newestFirst()) {
        if (fetching < MAX_CONCURRENT_DOWNLOADS && download->canStart()) {
            download->startDownload();
            ++fetching;
        }
    }
}

// The reference passed in must not point into assetBundlesToDownload, since the entry is removed
// there before its last use. watchDownloads() passes one from its copy.
void AssetBundleManager::finishDownload(const Download& download)
{
    if (download->failed) {
        markFailed(download->bundleName);
        sessionHadFailure = true;
    } else {
        const auto container =
            SceneObject::create(download->bundleName, transform())->addComponent<AssetBundleContainer>();
        container->bundle = download->bundle;
        container->bundleName = download->bundleName;
        container->assetBundleMapping = download->assetBundleMapping;
        // The users noted during the download move on to the container, so they aren't lost when
        // the download is destroyed.
        container->referencedBy = download->referencedBy;
        // Only a bundle that need not be kept is tied to the current scene.
        if (!download->keepLoaded)
            container->forLevel = Scenes::currentName();
        loadedAssetBundles.set(download->bundleName, container);
    }
    // The container is registered and the queue entry removed before callers are notified, so a
    // callback that asks for the same bundle finds it loaded and doesn't join a finished download.
    // Destruction comes last, as the notification still needs the download.
    assetBundlesToDownload.remove(download);
    download->notifyCallersThatResourceIsReady();
    destroy(download);
}

// The list is read by mayDownload(), which then refuses the bundle. A bundle is listed once,
// however often it fails.
void AssetBundleManager::markFailed(const std::string& bundleName)
{
    if (Data::debugMode && !failedAssetBundleDownloads.contains(bundleName))
        failedAssetBundleDownloads.push_back(bundleName);
}

} // namespace casino
