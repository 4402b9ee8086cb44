#pragma once

#include "devtools/DevGUIMenu.h"

namespace casino {

/// The developer panel's page of the download caches and the files that the game keeps.
class DevGUIMenuAssetDownloads : public DevGUIMenu {
public:
    /// A byte count in the largest binary unit that leaves at least one, to one decimal at most: "0B", "1.5KiB".
    static std::string sizeText(int64_t bytes);
    /// The downloaded bundles and the cached files, in bytes.
    static int64_t cacheSize();
    /// Writes the files that the game keeps, and those of its cache, to the log.
    static void listDirectoryContents();

    static void resetStaticClassData() {}

protected:
    void drawGuts() override;
};

} // namespace casino
