#pragma once

#include "platform/base/OrderedMap.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// Knows which bundle holds each resource path, the bundles' full names, and what they depend on.
class AssetBundleManifest : public RuxoCoroutineBehaviour {
public:
    static inline const std::string BUNDLE_MANIFEST_FILE_V2_BASENAME = "bundleContentsV2_";
    static inline const std::string BUNDLE_MANIFEST_FILE_V2 = BUNDLE_MANIFEST_FILE_V2_BASENAME + "android";

    /// The name without its edition, hashes and ending.
    static std::string convertFullBundleNameToBaseBundleName(const std::string& v2FullBundleName);
    bool ReadAssetBundleManifestFileV2();

    /// These three give nothing for what the manifest does not list.
    std::string getBundleNameForResource(const std::string& resourcePath) const;
    std::string getFullBundleNameFromBaseBundleName(const std::string& baseBundleName) const;
    List<std::string> getBundleDependencies(const std::string& bundleName) const;

private:
    void addBundle(const std::string& bundleName, const List<std::string>& paths);

    OrderedMap<std::string, List<std::string>> bundleDependencies;
    OrderedMap<std::string, std::string> dictAssetPathToBundle;
    OrderedMap<std::string, std::string> baseBundleNameToFullBundleNameDict;
};

} // namespace casino
