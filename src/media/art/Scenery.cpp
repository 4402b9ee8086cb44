/*
 * Settles which backdrop scene a theme carries. A copy of the theme passes through up to three
 * choices, and the first that yields a scene ends the search: its own value, a word table matched
 * against the title, then a checksum of the key over the folder's SVG files.
 */
#include "media/art/Scenery.h"

#include "platform/base/DataNode.h"
#include "platform/base/Files.h"
#include "platform/base/Hashes.h"
#include "platform/base/Strings.h"
#include "platform/storage/Resources.h"

namespace casino {

using namespace platform;

namespace {

constexpr std::string_view FOLDER = "art/scenery";

} // namespace

bool Scenery::titleHas(const std::string& title, const std::string& word)
{
    // An early match may sit inside a longer word: "art" in "smart art" fails at 2, after a
    // letter, and succeeds at 6.
    for (size_t place = title.find(word); place != std::string::npos; place = title.find(word, place + 1)) {
        if (place == 0 || !isalpha(static_cast<unsigned char>(title[place - 1])))
            return true;
    }
    return false;
}

List<std::string> Scenery::scenes()
{
    List<std::string> names;
    for (const std::string& file : Files::fileNames(Files::joinPath(Resources::folder(), FOLDER))) {
        if (file.ends_with(".svg"))
            names.push_back(file.substr(0, file.size() - 4));
    }
    return names;
}

DataNode Scenery::themed(const DataNode& theme, const std::string& key)
{
    DataNode filled = theme;
    if (!filled["scenery"].asString().empty())
        return filled;
    const std::string title = toLower(theme["title"].asString());
    if (const Shared<const DataNode> words = Resources::data("themes/scenery")) {
        for (const auto& [scene, list] : words->members()) {
            for (const DataNode& word : list.items()) {
                if (word.isString() && titleHas(title, word.asString())) {
                    filled["scenery"] = scene;
                    return filled;
                }
            }
        }
    }
    // A key keeps its scene until the list changes; the empty check also prevents a modulo by
    // zero.
    if (const List<std::string> all = scenes(); !all.empty())
        filled["scenery"] = all[static_cast<int>(crc32Of(key) % static_cast<uint32_t>(all.count()))];
    return filled;
}

} // namespace casino
