#pragma once

#include "core/Prelude.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/Value.h"

namespace platform {
class AssetBundle;
} // namespace platform

namespace casino {

/// Finds a loaded bundle's assets by the paths that they would have as built-in resources.
class AssetBundleMapping {
public:
    static std::string withoutExtension(const std::string& path);
    static std::string longAssetPathToShortPath(const std::string& longPath);
    explicit AssetBundleMapping(const AssetBundle& bundle);

    /// None when the bundle has no such asset.
    Value getAsset(const std::string& assetPath) const;

    bool hasAsset(const std::string& assetPath) const { return !getAsset(assetPath).isNone(); }

private:
    List<std::string> listAssetPath;
    List<Value> listAssets;
    OrderedMap<std::string, Value> dictPathToAsset;
};

} // namespace casino
