/*
 * Chooses the frame shape of a machine's symbols and names the texture that it is painted as. A
 * theme passes through the scenery, the frame, the cabinet's look and the symbols' art in turn,
 * each step working on the theme that the one before returned.
 */
#include "media/art/SymbolFrame.h"

#include "media/art/CabinetLook.h"
#include "media/art/Scenery.h"
#include "media/art/SymbolArt.h"

#include "platform/base/DataNode.h"
#include "platform/base/Files.h"
#include "platform/base/Hashes.h"
#include "platform/base/Strings.h"
#include "platform/storage/Resources.h"

namespace casino {

using namespace platform;

namespace {

constexpr std::string_view FOLDER = "art/frames";

} // namespace

List<std::string> SymbolFrame::shapes()
{
    List<std::string> names;
    for (const std::string& file : Files::fileNames(Files::joinPath(Resources::folder(), FOLDER))) {
        if (file.ends_with(".svg"))
            names.push_back(file.substr(0, file.size() - 4));
    }
    return names;
}

DataNode SymbolFrame::themed(const DataNode& theme, const std::string& key)
{
    return SymbolArt::themed(CabinetLook::themed(framed(Scenery::themed(theme, key), key), key), key);
}

DataNode SymbolFrame::framed(const DataNode& theme, const std::string& key)
{
    DataNode filled = theme;
    if (filled["symbol_frame"].asString().empty()) {
        const List<std::string> all = shapes();
        // The remainder is taken unsigned, so the index is never negative: a checksum of 10 among
        // 4 shapes gives shape 2. Adding or removing a shape can move machines to another one.
        if (!all.empty())
            filled["symbol_frame"] = all[static_cast<int>(crc32Of(key) % static_cast<uint32_t>(all.count()))];
    }
    return filled;
}

std::string SymbolFrame::textureOf(const DataNode& theme, bool isMajor)
{
    const DataNode& palette = theme["palette"];
    // A name that `TintedArt` can paint, such as "art/frames/medallion#3b1678#f2b632": {1} is the
    // ground, {2} the frame.
    return std::string(FOLDER) + "/" + theme["symbol_frame"].asString("medallion")
        + palette[isMajor ? "accent" : "background"].asString("#3b1678") + palette["frame"].asString("#f2b632");
}

} // namespace casino
