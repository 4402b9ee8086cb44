/*
 * Takes one bundle from its request to an indexed mapping. startDownload launches a routine that
 * tries a copy shipped with the program, then a local file or the cache and network, waits for the
 * bundles in dependsOn and builds the mapping. isDone is set at the end even after an error, and
 * failed tells the two apart. The waiting requests get their answers when
 * notifyCallersThatResourceIsReady is called, which the routine does not do itself. pause and
 * cancelDownload drop the running try, and resume clears their flags so that canStart can hold
 * again.
 */
#include "media/bundles/AssetBundleDownloader.h"

#include "core/collections/Dict.h"
#include "core/data/Data.h"
#include "core/game/LoadingScreen.h"
#include "media/bundles/AssetBundleManager.h"
#include "media/bundles/AssetBundleMapping.h"
#include "platform/base/Delegate.h"
#include "platform/base/Files.h"
#include "platform/base/Format.h"
#include "platform/base/Reset.h"
#include "platform/base/Strings.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/bundles/BundleRequest.h"
#include "platform/engine/Time.h"
#include "platform/storage/Resources.h"
#include "platform/templates/Description.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(AssetBundleDownloader, Component);

namespace {

void forgetStalls()
{
    // The timeout is static and would otherwise keep its raised value for as long as the process
    // lives.
    AssetBundleDownloader::STALL_TIMEOUT = AssetBundleDownloader::FIRST_STALL_TIMEOUT;
}

} // namespace

REGISTER_SHUTDOWN(forgetStalls);

void AssetBundleDownloader::increaseStallTimeout()
{
    if (STALL_TIMEOUT >= MAX_STALL_TIMEOUT)
        return;
    // Goes from 10 to 20 to 30 and stays there.
    STALL_TIMEOUT = std::min(STALL_TIMEOUT + STALL_TIMEOUT_INCREMENT, MAX_STALL_TIMEOUT);
    logInfo(formatText("STALL_TIMEOUT now {0}", STALL_TIMEOUT));
}

void AssetBundleDownloader::startDownload()
{
    bundleVersion = AssetBundleManager::getBundleVersion(bundleName);
    if (Data::debugMode && AssetBundleManager::useLocalBundles)
        logInfo(formatText("AssetBundleDownloader start loading local bundle {0}", bundleName));
    else if (Data::debugMode)
        logInfo(formatText("AssetBundleDownloader startDownload {0}:{1} at {2}", bundleName, bundleVersion, bundleUrl));

    timeStarted = Time::realTime();
    lastProgress = 0;
    // A new try gets a fresh timer, so that the stall of an earlier one does not count against it.
    setStallTimerOn(false);
    ++tryCount;
    startRoutine(downloadAssetBundle(bundleUrl, bundleVersion));

    const bool isQuiet = bundleName.starts_with("main_");
    // A first try is shown only if the bundle is not cached, but a repeated one is shown
    // regardless. tryCount already includes this try.
    if (!isQuiet && (tryCount > 1 || !AssetBundleManager::isCached(bundleName)))
        LoadingScreen::addDownload(bundleName);
}

void AssetBundleDownloader::pause()
{
    // There is no request before a start, nor while the routine waits for dependencies, as
    // takeBundle has cleared it by then.
    if (!www)
        return;
    logWarning(formatText("Pausing download: {0}", www->url()));
    paused = true;
    abandonTry();
}

void AssetBundleDownloader::cancelDownload()
{
    // A finished download keeps its requests, so they can still be answered.
    if (AssetBundleManager::useLocalBundles || isDone)
        return;
    if (Data::debugMode)
        logInfo(formatText("AssetBundleDownloader cancelDownload {0} at {1}", bundleName, bundleUrl));
    cancelled = true;
    downloadResponses.clear();
    abandonTry();
}

void AssetBundleDownloader::resume()
{
    // The walk ends at a download that is neither cancelled nor paused, so what that one depends
    // on is not visited.
    if (!cancelled && !paused)
        return;
    cancelled = false;
    paused = false;
    for (const Ref<AssetBundleDownloader>& dependency : dependsOn) {
        if (dependency)
            dependency->resume();
    }
}

void AssetBundleDownloader::addNotify(
    std::string resourcePath, AssetLoadDelegate successCallback, AssetFailDelegate failCallback, Shared<Dict> data)
{
    downloadResponses.push_back(
        {std::move(resourcePath), std::move(successCallback), std::move(failCallback), std::move(data)});
}

void AssetBundleDownloader::notifyCallersThatResourceIsReady()
{
    // The list is emptied before the first callback runs, so a request added by a callback waits
    // for the next round and none is answered twice.
    for (const DownloadResponse& response : std::exchange(downloadResponses, {})) {
        // A request with an empty path wanted only the bundle, so there is no asset to hand over.
        if (!response.resourcePath.empty())
            guarded("AssetBundleDownloader", [&] { answer(response); });
    }
}

bool AssetBundleDownloader::isWaitingOnDependencies() const
{
    // Only the Ref counts, not the dependency's isDone, so the wait lasts until the Refs are
    // empty.
    return std::ranges::any_of(dependsOn, [](const auto& dependency) { return bool(dependency); });
}

float AssetBundleDownloader::loadProgress() const
{
    if (!downloadStarted)
        return 0;
    if (isDone)
        return 1;
    return www ? www->progress() : 0;
}

bool AssetBundleDownloader::isStalled()
{
    if (!www)
        return false;
    const float progress = www->progress();
    // Swaps in the new progress and compares it with the old, so any movement clears the timer. If
    // progress stands still from second 5 with a timeout of 10, the download counts as stalled
    // after second 15.
    setStallTimerOn(std::exchange(lastProgress, progress) == progress);
    return stallTimerOn() && Time::realTime() - *stallTimer > STALL_TIMEOUT;
}

void AssetBundleDownloader::setStallTimerOn(bool on)
{
    if (!on)
        stallTimer.reset();
    else if (!stallTimer)
        stallTimer = Time::realTime();
}

std::string AssetBundleDownloader::getResponseHeaders() const
{
    std::string text;
    if (www) {
        for (const auto& [name, value] : www->responseHeaders())
            text += formatText("{0} = {1}; ", value, name);
    }
    return text;
}

Routine AssetBundleDownloader::downloadAssetBundle(std::string url, int version)
{
    downloadStarted = true;
    // An earlier try may have fetched the bundle and been dropped while waiting for dependencies.
    // It is then not fetched again.
    if (!bundle)
        loadShippedCopy();
    if (!bundle) {
        // fromFile is given a plain path, so the scheme is taken off the address.
        www = AssetBundleManager::useLocalBundles ? BundleRequest::fromFile(replaceAll(url, "file://", ""))
                                                  : BundleRequest::fromCacheOrDownload(url, version);
        while (!www->isDone())
            co_yield nullptr;
        takeBundle(url);
    }

    // A failed bundle does not wait for the others, since it will not be indexed anyway.
    while (!failed && isWaitingOnDependencies())
        co_yield nullptr;
    if (!failed)
        indexBundle(url);
    // Set after a failure too, so the download counts as over and its requests can go to the
    // fallback in answer.
    isDone = true;
    logOutcome();
}

void AssetBundleDownloader::loadShippedCopy()
{
    const std::string fileName = Files::nameOf(bundleName);
    std::optional<std::string> bytes = Resources::read(fileName);
    // Having no shipped copy is normal, and the routine goes on to the request.
    if (!bytes)
        return;
    try {
        bundle = BundleRequest::fromMemory(std::move(*bytes))->bundle();
    } catch (const Fault&) {
        // A copy that does not unpack is logged without setting failed, so the ordinary download
        // still gets its chance.
        logError("Loading embedded asset bundle failed, assetBundle is null: " + fileName);
    }
}

void AssetBundleDownloader::takeBundle(const std::string& url)
{
    // With the member cleared, isStalled and pause find no request, so a long wait for
    // dependencies is not taken for a stall.
    const Shared<BundleRequest> request = std::exchange(www, nullptr);
    if (!request->error().empty()) {
        fail(url, ": www error: " + request->error());
        return;
    }
    try {
        bundle = request->bundle();
    } catch (const Fault& fault) {
        fail(url, std::string(": unpack error: ") + fault.what());
    }
}

void AssetBundleDownloader::indexBundle(const std::string& url)
{
    if (!bundle) {
        fail(url, ": bundle object is null.");
        return;
    }
    try {
        assetBundleMapping = makeShared<AssetBundleMapping>(*bundle);
    } catch (const Fault& fault) {
        fail(url, std::string(": create mapping error: ") + fault.what());
    }
}

void AssetBundleDownloader::fail(const std::string& url, const std::string& reason)
{
    logError("Download asset bundle: " + url + reason);
    failed = true;
}

void AssetBundleDownloader::abandonTry()
{
    // Stopped before www is cleared, because the routine reads www on each turn of its loop.
    stopRoutines();
    www = nullptr;
    // Clearing the flag lets canStart hold again, and its old value keeps a download that never
    // began out of the log.
    if (std::exchange(downloadStarted, false))
        logOutcome();
}

void AssetBundleDownloader::logOutcome() const
{
    if (!Data::debugMode)
        return;
    const float elapsed = Time::realTime() - timeStarted;
    const std::string success = failed ? "False" : "True";
    // Not done at this point means that abandonTry made the call, since the routine sets isDone
    // before logging.
    if (!isDone)
        logInfo(formatText("AssetBundleDownloader canceled download {0} at {1}: {2} in {3}s", bundleName, bundleUrl,
            success, elapsed));
    else if (AssetBundleManager::useLocalBundles)
        logInfo(formatText("AssetBundleDownloader finished loading local bundle {0}: {2} in {3}s", bundleName,
            bundleUrl, success, elapsed));
    else
        logInfo(formatText("AssetBundleDownloader finished download {0}:{1} at {2}: {3} in {4}s", bundleName,
            bundleVersion, bundleUrl, success, elapsed));
}

void AssetBundleDownloader::answer(const DownloadResponse& response) const
{
    const std::string& path = response.resourcePath;
    // Even a loaded bundle may lack the path. That case, like a failure or a cancel, goes on to
    // the built-in assets, where the request still gets its answer.
    if (assetBundleMapping && assetBundleMapping->hasAsset(path) && !failed && !cancelled) {
        if (response.successCallback)
            response.successCallback(path, assetBundleMapping->getAsset(path), response.data);
        return;
    }

    if (Data::debugMode && AssetBundleManager::useLocalBundles)
        logError(
            formatText("AssetBundleDownloader loading resource {1} from local bundle {0}: FAILED", bundleName, path));
    else if (Data::debugMode)
        logError(formatText("AssetBundleDownloader loading resource {2} from downloaded bundle {0} at {1}: FAILED",
            bundleName, bundleUrl, path));
    AssetBundleManager::fallbackToLoadFromResources(
        path, response.successCallback, response.failCallback, response.data);
}

} // namespace casino
