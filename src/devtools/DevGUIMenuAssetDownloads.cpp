/*
 * Draws the page that measures and clears the download caches, writes file names to the log and
 * wipes the saved settings. The size shown is added up from the files again on each drawing pass,
 * and sizeText() shortens it for the label. The size covers the bundles and the file cache, while
 * the listing covers the storage folder and the file cache.
 */
#include "devtools/DevGUIMenuAssetDownloads.h"

#include "core/Common.h"
#include "core/web/FileCache.h"
#include "media/bundles/AssetBundleManager.h"
#include "platform/base/Files.h"
#include "platform/base/Format.h"
#include "platform/engine/Engine.h"
#include "platform/gui/Gui.h"
#include "platform/net/DownloadCache.h"
#include "platform/storage/Settings.h"

#include <array>
#include <cmath>

namespace casino {

namespace {

constexpr float gap = 10;

int64_t sizeOfFiles(const List<std::string>& paths)
{
    int64_t total = 0;
    // A file whose size cannot be read counts as zero, so one that vanishes after the listing does
    // not spoil the total.
    for (const std::string& path : paths)
        total += Files::size(path).value_or(0);
    return total;
}

List<std::string> filesIn(const std::string& folder)
{
    List<std::string> paths;
    for (const std::string& name : Files::fileNames(folder))
        paths.push_back(Files::joinPath(folder, name));
    return paths;
}

std::string listing(const std::string& title, const std::string& folder)
{
    std::string text = "FILE LISTING - " + title + ":\n";
    for (const std::string& path : filesIn(folder))
        text += " " + path + "\n";
    return text;
}

} // namespace

REGISTER_DEVGUI_MENU(DevGUIMenuAssetDownloads);

std::string DevGUIMenuAssetDownloads::sizeText(int64_t bytes)
{
    static const std::array<const char*, 5> units{"B", "KiB", "MiB", "GiB", "TiB"};
    if (bytes <= 0)
        return "0B";
    int power = 0;
    double number = static_cast<double>(bytes);
    // Stops below 1024 or at the last unit, which keeps the index inside the array: 1536 bytes
    // become 1.5 with power 1, and 5000 TiB stay in TiB.
    while (number >= 1024 && power + 1 < static_cast<int>(units.size())) {
        number /= 1024;
        ++power;
    }
    // Rounded before the test for a whole number, so 1065 bytes (1.04 KiB) read "1KiB" and not
    // "1.0KiB". The unit is already settled by then: 1048575 bytes read "1024KiB".
    const double rounded = std::round(number * 10) / 10;
    const std::string text = rounded == std::floor(rounded) ? formatText("{0}", static_cast<int64_t>(rounded))
                                                            : formatText("{0:0.0}", rounded);
    return text + units[power];
}

int64_t DevGUIMenuAssetDownloads::cacheSize()
{
    const std::string bundles = DownloadCache::folder();
    const std::string cached = FileCache::path();
    // An empty path adds nothing, and its folder is not walked.
    return (bundles.empty() ? 0 : sizeOfFiles(Files::filesBelow(bundles)))
        + (cached.empty() ? 0 : sizeOfFiles(filesIn(cached)));
}

void DevGUIMenuAssetDownloads::listDirectoryContents()
{
    logInfo("#### Listing app storage contents. ####");
    logInfo(listing("persistentDataPath", Engine::current().options().storageFolder));
    const std::string cached = FileCache::path();
    logInfo(cached.empty() ? std::string("FILE LISTING - temporaryCachePath: ERROR")
                           : listing("temporaryCachePath", cached));
    logInfo("#### Directory listing - all done. ####");
}

void DevGUIMenuAssetDownloads::drawGuts()
{
    Gui::label("Asset bundles: " + AssetBundleManager::BundleManifestName());
    {
        const Gui::Row row;
        if (Gui::button("Clear Cache"))
            Common::clearTemporaryCache();
        // Measured after the button, so a press is followed by a new count in the same pass.
        Gui::label(formatText("Cache used: {0}", sizeText(cacheSize())));
    }
    Gui::space(gap);
    if (Gui::button("List Directory Contents"))
        listDirectoryContents();
    Gui::space(gap);
    {
        const Gui::Row empty;
    }
    Gui::space(gap);
    if (Gui::button("Delete All Saved Data")) {
        logError("Deleting all saved settings, as the developer panel was asked to.");
        Settings::removeAll();
        // The emptied settings are saved before the quit is asked for. The caches are not cleared
        // here.
        Settings::save();
        Engine::current().requestQuit();
    }
}

} // namespace casino
