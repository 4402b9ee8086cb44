/*
 * Turns the long project paths of a loaded bundle's assets into short lower-case keys, and finds
 * the assets by them. The constructor builds two parallel lists, keys and assets, and joins them
 * by index into the dictionary that getAsset() searches.
 */
#include "media/bundles/AssetBundleMapping.h"

#include "platform/base/Regex.h"
#include "platform/base/Strings.h"
#include "platform/bundles/AssetBundle.h"

namespace casino {

std::string AssetBundleMapping::withoutExtension(const std::string& path)
{
    // A dot counts only after the last slash: "a.b/icon" stays whole, while "a.b/icon.png" becomes
    // "a.b/icon".
    const std::size_t mark = path.find_last_of("./");
    return mark != std::string::npos && path[mark] == '.' ? path.substr(0, mark) : path;
}

std::string AssetBundleMapping::longAssetPathToShortPath(const std::string& longPath)
{
    std::string path = toLower(withoutExtension(longPath));
    // Keeps what follows the last such folder, so "Assets/X/Resources/Sounds/Win.wav" ends as
    // "sounds/win".
    for (const char* root : {"/resources/", "/tobundle/", "/bundles/"}) {
        if (const List<std::string> pieces = split(path, root, EmptyParts::Drop); !pieces.empty())
            path = pieces.back();
    }
    if (!path.starts_with("assets/data/games/") && !path.starts_with("assets/assets games/"))
        return path;

    // "assets/data/games/foo/sounds/win" becomes "sounds/win"; the + 1 drops the leading slash.
    if (const int sounds = indexOfText(path, "/sounds/"); sounds >= 0)
        return path.substr(sounds + 1);
    if (const int games = lastIndexOfText(path, "games/"); games >= 0)
        return path.substr(games);
    logError("couldn't match '/sounds/' or 'games/' in assetpath: " + path);
    return path;
}

AssetBundleMapping::AssetBundleMapping(const AssetBundle& bundle)
    : listAssets(bundle.allAssets())
{
    for (const std::string& name : bundle.assetNames()) {
        const std::string path = longAssetPathToShortPath(name);
        listAssetPath.push_back(path);
        // The first entry has the plain path, so a count of 3 adds "_sub1" and "_sub2". This order
        // must match that of allAssets().
        for (int i = 1; i < bundle.assetWithSubAssets(name).count(); ++i)
            listAssetPath.push_back(path + "_sub" + std::to_string(i));
    }
    if (listAssetPath.count() != listAssets.count())
        logError("Bundle LoadAllAssets.Count != GetAllAssetNames.Count !");

    // When two assets share a short path, the first keeps it.
    for (int i = 0; i < listAssetPath.count(); ++i) {
        if (dictPathToAsset.contains(listAssetPath[i]))
            logError("Duplicate asset " + listAssetPath[i]);
        else
            dictPathToAsset.add(listAssetPath[i], listAssets[i]);
    }
}

Value AssetBundleMapping::getAsset(const std::string& assetPath) const
{
    if (assetPath.empty() || assetPath.ends_with('/'))
        return {};
    // The keys are lower case and have no extension. Case is evened out here, but the caller must
    // leave the extension off.
    return dictPathToAsset.valueOr(toLower(assetPath));
}

} // namespace casino
