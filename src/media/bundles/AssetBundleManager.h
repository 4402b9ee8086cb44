#pragma once

#include "core/Prelude.h"
#include "media/bundles/AssetDelegates.h"
#include "platform/base/Value.h"

namespace casino {

/// A path does not say what it holds, so whoever loads it does.
enum class AssetKind { Template, Text, Texture, Sound, Material };

/// Downloads, caches and loads asset bundles.
class AssetBundleManager {
public:
    /// The asset from a loaded bundle, or else from the built-in resources; none if there is no such asset.
    static Value loadImmediately(const std::string& path, AssetKind kind);

    // TODO(bundles): false for an asset whose bundle has still to be downloaded.
    static bool isAvailable(const std::string& resourcePath) { return true; }

    // TODO(bundles): wait for the asset's bundle, and fall back to the built-in resources.
    static void load(const std::string& resourcePath, AssetLoadDelegate successCallback, AssetFailDelegate failCallback,
        const Shared<Dict>& data = {})
    {
        failCallback(resourcePath, data);
    }

    // TODO(bundles): download the bundle.
    static void cache(const std::string& bundleName, bool keepLoaded = false) {}
    static float loadProgress(const std::string& bundleName) { return 1; }
    static void cancelDownloadsOnClick(const List<std::string>& bundleNames) {}
};

} // namespace casino
