/*
 * Reads the bundle manifest into three tables and answers lookups from them: asset path to bundle,
 * base bundle name to full name, and bundle to the bundles it needs.
 * ReadAssetBundleManifestFileV2() has to succeed before the lookups are of use; a failed read
 * leaves the tables empty. Asset paths are stored and looked up in lower case, so their casing
 * doesn't matter.
 */
#include "media/bundles/AssetBundleManifest.h"

#include "media/edition/SkuResources.h"
#include "platform/base/DataNode.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Regex.h"
#include "platform/base/Strings.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(AssetBundleManifest, RuxoCoroutineBehaviour);

namespace {

// Turns a parse fault into an empty node, so that the reader's check for the bundle table deals
// with malformed text as well.
DataNode parseOrNull(const std::string& text)
{
    try {
        return DataNode::parse(text);
    } catch (const Fault&) {
        return {};
    }
}

List<std::string> textsOf(const DataNode& array)
{
    List<std::string> texts;
    for (const DataNode& item : array.items())
        texts.push_back(item.asString());
    return texts;
}

} // namespace

std::string AssetBundleManifest::convertFullBundleNameToBaseBundleName(const std::string& v2FullBundleName)
{
    // The first group is lazy, so it stops before the optional suffixes:
    // "slots_rnx_0123abcd.bundlev2" gives "slots". A greedy group would swallow them. The hex
    // parts match lower-case digits only.
    static const Regex pattern(R"((.+?)(_mvl|_jxt|_rnx)?(_[0-9a-f]{32})?(_[0-9a-f]{8})?\.bundlev2)");
    if (const auto match = pattern.match(v2FullBundleName))
        return match->groups[1];
    logError("Unable to extract bundle basename from: " + v2FullBundleName);
    // A name that doesn't fit the pattern is logged and then serves as its own base name.
    return v2FullBundleName;
}

bool AssetBundleManifest::ReadAssetBundleManifestFileV2()
{
    // Cleared first, so a second read replaces the old entries and doesn't report every asset as a
    // duplicate.
    dictAssetPathToBundle.clear();
    baseBundleNameToFullBundleNameDict.clear();
    bundleDependencies.clear();

    const std::string text = SkuResources::loadSkuSpecificResourceText(BUNDLE_MANIFEST_FILE_V2).value_or("");
    if (text.empty()) {
        logError("Asset Bundle Manifest not found: " + BUNDLE_MANIFEST_FILE_V2);
        return false;
    }
    const DataNode manifest = parseOrNull(text);
    const DataNode& bundles = manifest["bundle_name_to_assets"];
    if (!bundles.isObject()) {
        logError(
            formatText("Asset Bundle Key Missing in the asset bundle manifest file: {0}", BUNDLE_MANIFEST_FILE_V2));
        return false;
    }

    for (const auto& [bundleName, paths] : bundles.members())
        addBundle(bundleName, textsOf(paths));
    for (const auto& [bundleName, needed] : manifest["bundle_dependencies"].members())
        bundleDependencies.set(bundleName, textsOf(needed));
    return true;
}

std::string AssetBundleManifest::getBundleNameForResource(const std::string& resourcePath) const
{
    // An empty path or a folder path names no asset, so it belongs to no bundle.
    if (resourcePath.empty() || resourcePath.ends_with('/'))
        return {};
    return dictAssetPathToBundle.valueOr(toLower(resourcePath));
}

std::string AssetBundleManifest::getFullBundleNameFromBaseBundleName(const std::string& baseBundleName) const
{
    return baseBundleNameToFullBundleNameDict.valueOr(toLower(baseBundleName));
}

// The name is looked up exactly as given, without lowering its case, so it must be the full name
// that the manifest uses.
List<std::string> AssetBundleManifest::getBundleDependencies(const std::string& bundleName) const
{
    return bundleDependencies.valueOr(bundleName);
}

// The first bundle to list an asset keeps it. If a second one lists the same path, whatever the
// casing, an error is logged and the entry stays as it was.
void AssetBundleManifest::addBundle(const std::string& bundleName, const List<std::string>& paths)
{
    for (const std::string& listedPath : paths) {
        const std::string path = toLower(listedPath);
        if (const std::string* holder = dictAssetPathToBundle.find(path))
            logError(formatText("ERROR: Asset '{0}' already exists in bundle '{1}', cannot add to bundle '{2}'.", path,
                *holder, bundleName));
        else
            dictAssetPathToBundle.add(path, bundleName);
    }
    const std::string baseName = convertFullBundleNameToBaseBundleName(bundleName);
    // Full names that differ only in suffix share a base name: of "slots_mvl.bundlev2" and
    // "slots_jxt.bundlev2", the one added first is what "slots" resolves to.
    if (!baseBundleNameToFullBundleNameDict.contains(baseName))
        baseBundleNameToFullBundleNameDict.add(baseName, bundleName);
}

} // namespace casino
