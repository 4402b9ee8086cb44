// Which host and which version a bundle is fetched from.

#include "media/bundles/AssetBundleManager.h"

#include "core/game/AppSettings.h"
#include "platform/base/Files.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/engine/Random.h"
#include "platform/net/DownloadCache.h"
#include "platform/storage/Resources.h"
#include "platform/storage/Settings.h"
#include "server/Server.h"

namespace casino {

// A bundle with no stored version gets BASE_VERSION written to the settings on its first query, so
// later calls and incrementBundleVersion() find a value to work from.
int AssetBundleManager::getBundleVersion(const std::string& bundleName)
{
    const std::string key = bundleName + "_version";
    if (!Settings::has(key)) {
        Settings::setInt(key, BASE_VERSION);
        Settings::save();
    }
    return Settings::getInt(key);
}

// A stored 4 becomes 5, while a bundle with no stored version starts at BASE_VERSION.
// getUrlForBundle() looks in the cache by this number, so raising it makes copies cached under the
// old number no longer count.
void AssetBundleManager::incrementBundleVersion(const std::string& bundleName)
{
    const std::string key = bundleName + "_version";
    const int version = Settings::has(key) ? Settings::getInt(key) + 1 : BASE_VERSION;
    Settings::setInt(key, version);
    Instance()->LogExtra(formatText("Inc {0} bundle version to {1}", bundleName, version));
    Settings::save();
}

// Fills the host list once; later calls leave both the list and the rotation as they are. With
// several hosts the rotation starts at a random one, so that clients don't all begin with the same
// host.
void AssetBundleManager::initBundleBaseUrls()
{
    if (!bundleBaseUrlsList.empty())
        return;
    LogExtra("initBundleBaseUrls");
    bundleBaseUrlsList = Server::findAllStaticUrls(replaceAll(AppSettings::bundleBaseUrl, "ios", PLATFORM));
    currentHostIndex = bundleBaseUrlsList.count() > 1 ? Random::range(0, bundleBaseUrlsList.count()) : 0;
    Log("Rotating bundle download hosts: " + join(bundleBaseUrlsList, "; ") + "; ");
    LogExtra("currentHostIndex: " + std::to_string(currentHostIndex));
}

List<std::string> AssetBundleManager::getAllUrlsForBundle(const std::string& bundleName)
{
    if (!bundleName.ends_with(bundleV2Extension)) {
        logError(formatText("Bundle {0} does not have correct file extension", bundleName));
        // The list still has one entry here, which keeps the modulo and the indexing in
        // getUrlForBundle() valid.
        return {""};
    }
    initBundleBaseUrls();
    if (useLocalBundles)
        return {"file://" + Resources::folder() + "/../../build/bundlesv2/android/" + Files::nameOf(bundleName)};

    List<std::string> urls;
    for (const std::string& baseUrl : bundleBaseUrlsList)
        urls.push_back(baseUrl + bundleName);
    return urls;
}

// Picks a host in three steps: the one already tied to the bundle, then one whose URL is cached at
// the current version, then the next in rotation. The choice is remembered, so repeated calls give
// the same URL until getNextUrlForBundle() clears it.
std::string AssetBundleManager::getUrlForBundle(const std::string& bundleName)
{
    const List<std::string> urls = getAllUrlsForBundle(bundleName);
    if (const int host = assetBundleToHostIndexMap.valueOr(bundleName, NO_HOST); host != NO_HOST) {
        LogExtra(formatText("Bundle {0} Using associated url {1}", bundleName, urls[host]));
        return urls[host];
    }

    const int version = getBundleVersion(bundleName);
    for (int host = 0; host < urls.count(); ++host) {
        if (DownloadCache::has(urls[host], version)) {
            assetBundleToHostIndexMap.set(bundleName, host);
            LogExtra(formatText("Bundle {0} Using cached url {1}", bundleName, urls[host]));
            return urls[host];
        }
    }

    // With three hosts and currentHostIndex at 2, this bundle gets host 2, the index wraps to 0,
    // and the next bundle without a host or a cached copy gets host 0.
    const int host = currentHostIndex % urls.count();
    assetBundleToHostIndexMap.set(bundleName, host);
    LogExtra(formatText("Bundle {0} Using rotating url {1}", bundleName, urls[host]));
    nextHostIndex();
    return urls[host];
}

std::string AssetBundleManager::getNextUrlForBundle(const std::string& bundleName)
{
    incrementBundleVersion(bundleName);
    // The tie must be cleared before getUrlForBundle() runs, or that would return the old host at
    // once.
    assetBundleToHostIndexMap.set(bundleName, NO_HOST);
    return getUrlForBundle(bundleName);
}

void AssetBundleManager::nextHostIndex()
{
    if (!bundleBaseUrlsList.empty())
        currentHostIndex = (currentHostIndex + 1) % bundleBaseUrlsList.count();
}

} // namespace casino
