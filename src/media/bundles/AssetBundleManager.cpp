/*
 * Finds assets by resource path, in the loaded bundles first and then among the built-in ones. The
 * manifest turns a path into a bundle name; load then answers from loadedAssetBundles or hands the
 * request to a download, while loadImmediately makes do with what is already there. Instance
 * creates the manager on first use, and onCreate reads the switches and the manifest before it
 * sets assetManifestV2Ready. Several methods read instance directly and need the manager to exist.
 * A repeating check unloads the bundles whose containers are no longer in use.
 */
#include "media/bundles/AssetBundleManager.h"

#include "core/collections/Dict.h"
#include "core/data/Data.h"
#include "core/game/AppSettings.h"
#include "core/game/GameFlow.h"
#include "media/bundles/AssetBundleContainer.h"
#include "media/bundles/AssetBundleDownloader.h"
#include "media/bundles/AssetBundleManifest.h"
#include "media/bundles/AssetBundleMapping.h"
#include "media/bundles/BuiltInAssets.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Reset.h"
#include "platform/net/DownloadCache.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Resources.h"
#include "platform/storage/Settings.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(AssetBundleManager, RuxoCoroutineBehaviour);

REGISTER_RESET(AssetBundleManager);

void AssetBundleManager::describe(Description<AssetBundleManager>& type)
{
    // The string must match the one given to callRepeating in onCreate, which names the method by
    // it.
    type.method("unloadUnusedBundles", &AssetBundleManager::unloadUnusedBundles);
}

Ref<AssetBundleManager> AssetBundleManager::Instance()
{
    if (!instance) {
        // onCreate sets instance while the component is being added, and the next line relies on
        // that.
        SceneObject::create("AssetBundleManager")->addComponent<AssetBundleManager>();
        instance->LogExtra("AssetBundleManager: create new instance");
    }
    return instance;
}

void AssetBundleManager::resetStaticClassData()
{
    // Goes by instance rather than Instance(), so that a reset does not create a manager just to
    // cancel nothing.
    if (instance)
        cancelDownloads();
}

void AssetBundleManager::load(const std::string& resourcePath, AssetLoadDelegate successCallback,
    AssetFailDelegate failCallback, const Shared<Dict>& data)
{
    const Ref<AssetBundleManager> self = Instance();
    self->LogExtra(formatText("AssetBundleManager.load {0}", resourcePath));
    if (resourcePath.empty()) {
        logWarning("AssetBundleManager.load: passed in empty resourcePath to load");
        if (failCallback)
            failCallback(resourcePath, data);
        return;
    }

    const std::string bundleName = getBundleNameForResource(resourcePath);
    // The manifest knows no bundle for this path, so only the built-in assets are left to try.
    if (bundleName.empty()) {
        fallbackToLoadFromResources(resourcePath, successCallback, failCallback, data);
        return;
    }
    const Ref<AssetBundleContainer> container = self->loadedAssetBundles.valueOr(bundleName);
    // Covers a bundle that was never loaded as well as an entry whose container is gone or has no
    // mapping. Such an entry is removed before the bundle is requested anew.
    if (!container || !container->assetBundleMapping) {
        self->loadedAssetBundles.remove(bundleName);
        self->downloadAssetBundle(bundleName, resourcePath, successCallback, failCallback, data);
        return;
    }

    self->LogExtra(formatText("AssetBundleManager.load {0}: in already loaded bundle {1}", resourcePath, bundleName));
    const Value asset = self->loadedAsset(bundleName, resourcePath);
    // A loaded bundle without the asset is not downloaded again. The request moves on to the
    // built-in assets.
    if (asset.isNone()) {
        self->Log(formatText(
            "AssetBundleManager.load {0}: failed, bundle {1} returned null object", resourcePath, bundleName));
        fallbackToLoadFromResources(resourcePath, successCallback, failCallback, data);
        return;
    }
    self->LogExtra(
        formatText("AssetBundleManager.load {0}: success, bundle {1} already loaded", resourcePath, bundleName));
    if (successCallback) {
        // Ties the bundle to the current scene before the callback runs, so unloadUnusedBundles
        // keeps it while that scene lasts.
        container->touch();
        successCallback(resourcePath, asset, data);
    }
}

Value AssetBundleManager::loadImmediately(const std::string& path, AssetKind kind)
{
    if (path.empty()) {
        logWarning("AssetBundleManager.loadImmediately: passed in empty resourcePath to load");
        return {};
    }
    // The manifest itself is read through here, while the manager is still starting.
    if (!instance || !instance->assetManifestV2Ready)
        return BuiltInAssets::load(path, kind);

    instance->LogExtra(formatText("AssetBundleManager.loadImmediately {0}", path));
    const std::string bundleName = getBundleNameForResource(path);
    // A bundle that is not loaded is not requested here, since the caller wants its answer now.
    // The path goes straight to the built-in assets.
    if (instance->loadedAssetBundles.contains(bundleName)) {
        if (const Value asset = instance->loadedAsset(bundleName, path); !asset.isNone()) {
            instance->LogExtra(
                formatText("AssetBundleManager.loadImmediately {0}: in already loaded bundle {1}", path, bundleName));
            return asset;
        }
        instance->Log(formatText(
            "AssetBundleManager.loadImmediately {0}: failed, bundle {1} doesn't contain object", path, bundleName));
    }
    return BuiltInAssets::load(path, kind);
}

void AssetBundleManager::fallbackToLoadFromResources(const std::string& resourcePath,
    const AssetLoadDelegate& successCallback, const AssetFailDelegate& failCallback, const Shared<Dict>& data)
{
    const Ref<AssetBundleManager> self = Instance();
    // Requests made only to fetch a bundle have no path. They look nothing up, and a failCallback
    // is still told.
    if (resourcePath.empty()) {
        self->LogExtra("AssetBundleManager.load: passed in empty resourcePath to load, this is normal when caching");
    } else if (const Value asset = BuiltInAssets::load(resourcePath); !asset.isNone() && successCallback) {
        self->LogExtra(formatText("AssetBundleManager.load {0}: success, found in Resources", resourcePath));
        successCallback(resourcePath, asset, data);
        return;
    } else {
        self->LogExtra(formatText(
            "AssetBundleManager.load {0}: failed: not found in Resources, ToBundle, or any bundle", resourcePath));
    }
    if (failCallback)
        failCallback(resourcePath, data);
}

void AssetBundleManager::cache(const std::string& bundleName, bool keepLoaded)
{
    const Ref<AssetBundleManager> self = Instance();
    self->LogExtra(formatText("AssetBundleManager.cache {0}", bundleName));
    // Gives no resource path, as only the bundle is wanted. There may be no download to mark,
    // hence the check.
    if (const auto download = self->downloadAssetBundle(self->fullNameOf(bundleName)))
        download->keepLoaded = keepLoaded;
}

bool AssetBundleManager::isCached(const std::string& bundleName)
{
    const Ref<AssetBundleManager> self = Instance();
    // With local bundles, or with bundles switched off, there is nothing to fetch from the
    // network, so everything counts as cached.
    if (useLocalBundles || !useAssetBundles)
        return true;
    const std::string fullName = self->fullNameOf(bundleName);
    const std::string url = self->getUrlForBundle(fullName);
    // A bundle without an address cannot be downloaded and counts as cached. The version is part
    // of the question, so an older cached copy does not count.
    const bool result = url.empty() || DownloadCache::has(url, getBundleVersion(fullName));
    self->LogExtra(formatText("AssetBundleManager.isCached {0}: {1}", fullName, result));
    return result;
}

bool AssetBundleManager::isAvailable(const std::string& resourcePath)
{
    const std::string bundleName = getBundleNameForResource(resourcePath);
    // Stays true for a path that belongs to no bundle, without a look at the built-in assets.
    bool result = true;
    if (instance->loadedAssetBundles.contains(bundleName))
        result = !instance->loadedAsset(bundleName, resourcePath).isNone();
    else if (!bundleName.empty())
        result = isCached(bundleName);
    instance->LogExtra(formatText("AssetBundleManager.isAvailable {0}: {1}", resourcePath, result));
    return result;
}

bool AssetBundleManager::isImmediatelyAvailable(const std::string& resourcePath)
{
    const std::string bundleName = getBundleNameForResource(resourcePath);
    // hasFailed also holds for a path without a bundle, so true here means that there is no
    // download to wait for, not that the asset exists.
    const bool result = hasFailed(resourcePath) || !instance->loadedAsset(bundleName, resourcePath).isNone();
    instance->LogExtra(formatText("AssetBundleManager.isImmediatelyAvailable {0}: {1}", resourcePath, result));
    return result;
}

bool AssetBundleManager::hasFailed(const std::string& resourcePath)
{
    const std::string bundleName = getBundleNameForResource(resourcePath);
    return bundleName.empty() || instance->failedAssetBundleDownloads.contains(bundleName);
}

void AssetBundleManager::clearFailed(const std::string& resourcePath)
{
    Instance()->failedAssetBundleDownloads.remove(getBundleNameForResource(resourcePath));
}

std::string AssetBundleManager::getBundleNameForResource(const std::string& resourcePath)
{
    // Only warns and carries on. Without a manifest the name comes out empty, which callers read
    // as belonging to no bundle.
    if (!Ready())
        logWarning(formatText("Asking for asset {0} but asset manifest is not yet ready", resourcePath));
    return instance->manifestV2 ? instance->manifestV2->getBundleNameForResource(resourcePath) : "";
}

void AssetBundleManager::unload(const std::string& bundleName)
{
    Instance()->LogExtra(formatText("AssetBundleManager.unload {0}", bundleName));
    if (const Ref<AssetBundleContainer> container = instance->loadedAssetBundles.valueOr(bundleName))
        destroy(container->sceneObject());
    // Done even if the container is already gone, so that no dead entry is left behind.
    instance->loadedAssetBundles.remove(bundleName);
}

void AssetBundleManager::onCreate()
{
    // The first manager becomes the shared one and outlives scene changes. A later one does not
    // take its place.
    if (!instance) {
        instance = this;
        Scenes::keepAcrossLoads(sceneObject());
    }
    LogExtra("AssetBundleManager.Start");
    // With nothing stored, bundles are on and local ones off.
    useAssetBundles = Settings::getInt("useAssetBundles", 1) != 0;
    useLocalBundles = Settings::getInt("useLocalBundles", 0) != 0;
    if (useAssetBundles) {
        // With bundles off, manifestV2 stays empty, which is why getBundleNameForResource and
        // fullNameOf check it.
        manifestV2 = sceneObject()->addComponent<AssetBundleManifest>();
        manifestV2->ReadAssetBundleManifestFileV2();
    }
    // Has to follow the reading of the manifest, since until it is set loadImmediately goes to the
    // built-in assets without asking for a bundle name.
    assetManifestV2Ready = true;

    // The default is the current version, so a first run clears nothing, while a stored version
    // that differs empties the cache. The new version is stored only afterwards, so an interrupted
    // clearing is done again at the next start.
    if (Settings::getString(VERSION_PREF, AppSettings::clientVersion()) != AppSettings::clientVersion())
        DownloadCache::clear();
    Settings::setString(VERSION_PREF, AppSettings::clientVersion());
    callRepeating(UNUSED_CHECK_TIME, UNUSED_CHECK_TIME, "unloadUnusedBundles");
}

std::string AssetBundleManager::fullNameOf(const std::string& bundleName) const
{
    const std::string fullName = manifestV2 ? manifestV2->getFullBundleNameFromBaseBundleName(bundleName) : "";
    // A name for which the manifest has no full form is used as it stands.
    return fullName.empty() ? bundleName : fullName;
}

Value AssetBundleManager::loadedAsset(const std::string& bundleName, const std::string& resourcePath) const
{
    const Ref<AssetBundleContainer> container = loadedAssetBundles.valueOr(bundleName);
    // No value can mean that the bundle is not loaded, that it has no mapping or that it lacks the
    // asset. Callers treat all three alike.
    return container && container->assetBundleMapping ? container->assetBundleMapping->getAsset(resourcePath) : Value();
}

void AssetBundleManager::unloadUnusedBundles()
{
    const int countBefore = loadedAssetBundles.count();
    // Walks a copy, because unload removes entries from the real map, and bundleName has to stay
    // valid while it does.
    for (const auto& [bundleName, container] : OrderedMap(loadedAssetBundles)) {
        if (!container || !container->isInUse())
            unload(bundleName);
    }
    // The cleanup runs only if a bundle was dropped, so a check that finds nothing costs little.
    if (loadedAssetBundles.count() < countBefore)
        GameFlow::memoryCleanup();
}

void AssetBundleManager::Log(const std::string& msg) const
{
    if (useAssetBundles && Data::debugMode && verbose)
        logInfo(msg);
}

void AssetBundleManager::LogExtra(const std::string& msg) const
{
    // Comes on top of the conditions in Log, so extraVerbose alone prints nothing.
    if (extraVerbose)
        Log(msg);
}

} // namespace casino
