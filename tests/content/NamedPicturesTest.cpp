// Each machine's pictures are what their names say, and are drawn for it. A symbol that the machine names in words (the
// faces of a pick of majors, "The Snow Tigress") is drawn as that thing, not as another animal or object that its
// picture's file is named for; and a drawing that a machine needs of another's is drawn again for it, not the other's
// drawing given new colours under a new name. docs/kit.md gives the rule beside the art.

#include "platform/base/DataNode.h"
#include "platform/base/Files.h"
#include "platform/storage/Resources.h"
#include "tests/content/MachinePictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>

namespace casino {
namespace {

/// The things that the words of a name or of a picture's file can name, by each word that names one. Words that name
/// none of them (a temple, a warrior, a queen) say nothing either way.
const std::map<std::string, std::string> KINDS = {
    {"tiger", "tiger"},
    {"tigress", "tiger"},
    {"bengal", "tiger"},
    {"leopard", "leopard"},
    {"cheetah", "cheetah"},
    {"cat", "cat"},
    {"kitten", "cat"},
    {"cub", "cub"},
    {"lion", "lion"},
    {"lioness", "lion"},
    {"wolf", "wolf"},
    {"fox", "fox"},
    {"dog", "dog"},
    {"hound", "dog"},
    {"bear", "bear"},
    {"dragon", "dragon"},
    {"serpent", "snake"},
    {"snake", "snake"},
    {"cobra", "snake"},
    {"viper", "snake"},
    {"eagle", "eagle"},
    {"hawk", "hawk"},
    {"owl", "owl"},
    {"parrot", "parrot"},
    {"duck", "duck"},
    {"beaver", "beaver"},
    {"raccoon", "raccoon"},
    {"whale", "whale"},
    {"shark", "shark"},
    {"dolphin", "dolphin"},
    {"turtle", "turtle"},
    {"frog", "frog"},
    {"unicorn", "unicorn"},
    {"horse", "horse"},
    {"mustang", "horse"},
    {"boat", "boat"},
    {"sailboat", "boat"},
    {"ship", "boat"},
    {"longship", "boat"},
    {"prow", "boat"},
    {"anchor", "anchor"},
    {"chief", "chief"},
    {"chieftain", "chief"},
};

/// A word in lower case without the "s" of its plural ("Whales" is "whale", "tigress" stays).
std::string singular(std::string word)
{
    std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::tolower(c); });
    if (word.size() > 3 && word.ends_with('s') && !word.ends_with("ss"))
        word.pop_back();
    return word;
}

/// The things that these words name, by `KINDS`: a name ("The Sea Serpent") or a file's name ("dragon_prow").
std::set<std::string> kindsNamedBy(const std::string& words)
{
    std::set<std::string> kinds;
    static const std::regex word("[A-Za-z]+");
    for (auto at = std::sregex_iterator(words.begin(), words.end(), word); at != std::sregex_iterator(); ++at) {
        if (const auto kind = KINDS.find(singular(at->str())); kind != KINDS.end())
            kinds.insert(kind->second);
    }
    return kinds;
}

/// Whether the picture (`art/<key>/symbols/<file>`) of a symbol of this name is named for something else: both name a
/// thing, and none of the same.
bool isNamedForAnotherThing(const std::string& name, const std::string& picture)
{
    const std::set<std::string> named = kindsNamedBy(name);
    const std::set<std::string> drawn = kindsNamedBy(picture.substr(picture.rfind('/') + 1));
    return !named.empty() && !drawn.empty()
        && std::none_of(drawn.begin(), drawn.end(), [&](const std::string& kind) { return named.contains(kind); });
}

TEST(NamedPicturesRuleTest, FindsAPictureNamedForAnotherThingThanItsSymbol)
{
    for (const auto& [name, picture, isWrong] : {
             std::tuple{"The Snow Tigress", "art/gen11/symbols/temple_leopard", true},
             std::tuple{"The Cub", "art/gen11/symbols/temple_cat", true},
             std::tuple{"The Sea Serpent", "art/gen22/symbols/dragon_prow", true},
             std::tuple{"The Wolf", "art/gen22/symbols/fair_fox", true},
             std::tuple{"The Cub", "art/gen11/symbols/tiger_cub", false},
             std::tuple{"The Snow Tigress", "art/gen11/symbols/snow_tigress", false},
             std::tuple{"Whales", "art/gen25/symbols/spouting_whale", false},
             std::tuple{"The Chieftain", "art/gen22/symbols/raider_chief", false},
             // A name or a file that names no thing of the table is not judged.
             std::tuple{"The Temple Queen", "art/gen11/symbols/tigress", false},
             std::tuple{"The Shieldmaiden", "art/gen22/symbols/shieldmaiden", false},
         }) {
        EXPECT_EQ(isNamedForAnotherThing(name, picture), isWrong) << name << " drawn as " << picture;
    }
}

// Every symbol that its machine names in words is drawn as what its name says: Temple of the Tigress drew its Snow
// Tigress as a leopard and its Cub as a grown cat, Fjord Raiders its Sea Serpent as a ship's dragon prow.
TEST(NamedPicturesTest, EverySymbolThatItsMachineNamesIsDrawnAsWhatItsNameSays)
{
    const std::map<std::string, std::string> texts = allTexts();
    int named = 0;
    for (const std::string& key : Files::folderNames(Resources::folder() + "/machines")) {
        const Shared<const DataNode> record = Resources::data("machines/" + key + "/machine");
        ASSERT_TRUE(record) << key;
        for (const auto& [symbol, picture] : (*record)["theme"]["symbol_drawings"].members()) {
            const auto name = texts.find(key + "_major_" + symbol);
            if (name == texts.end())
                continue;
            ++named;
            EXPECT_FALSE(isNamedForAnotherThing(name->second, picture.asString()))
                << key << " draws " << symbol << " \"" << name->second << "\" as " << picture.asString();
        }
    }
    EXPECT_GE(named, 20);
}

/// The shapes of a drawing, whatever their colours: the geometry of each path, circle, ellipse, rectangle, polygon
/// and line in order. Two drawings with the same shapes are one drawing painted twice.
std::string shapesOf(const std::string& svg)
{
    static const std::regex shape(R"re(<(path|circle|ellipse|rect|polygon|polyline|line)\b([^>]*)>)re");
    static const std::regex geometry(
        R"re(\b(d|points|cx|cy|r|rx|ry|x|y|x1|y1|x2|y2|width|height|transform)="([^"]*)")re");
    std::string shapes;
    for (auto at = std::sregex_iterator(svg.begin(), svg.end(), shape); at != std::sregex_iterator(); ++at) {
        const std::string attributes = (*at)[2];
        shapes += (*at)[1].str() + ":";
        for (auto value = std::sregex_iterator(attributes.begin(), attributes.end(), geometry);
            value != std::sregex_iterator(); ++value)
            shapes += (*value)[1].str() + "=" + (*value)[2].str() + " ";
        shapes += "\n";
    }
    return shapes;
}

/// The drawings of machines' folders (`art/<key>/...svg`, by their path under `art/`) that are another's drawn again
/// in other colours, outside its series: each set of such drawings, by their paths in order.
std::set<std::set<std::string>> drawnAgainIn(const std::map<std::string, std::string>& drawings)
{
    std::map<std::string, std::set<std::string>> byShapes;
    for (const auto& [path, svg] : drawings) {
        if (const std::string shapes = shapesOf(svg); !shapes.empty())
            byShapes[shapes].insert(path);
    }
    std::set<std::set<std::string>> found;
    for (const auto& [shapes, paths] : byShapes) {
        const std::string first = paths.begin()->substr(0, paths.begin()->find('/'));
        if (std::any_of(paths.begin(), paths.end(),
                [&](const std::string& path) { return !isOneOwner(first, path.substr(0, path.find('/'))); }))
            found.insert(paths);
    }
    return found;
}

TEST(RedrawnPicturesRuleTest, FindsADrawingPaintedAgainInAnotherMachinesColours)
{
    const std::string wolf =
        R"svg(<svg viewBox="0 0 128 128"><defs><linearGradient id="fur" x1="0%" y1="0%" x2="30%" y2="100%">
        <stop offset="0%" stop-color="#a08060"/></linearGradient></defs>
        <path d="M22 46 L20 8 L52 30 Z" fill="url(#fur)"/><circle cx="46" cy="60" r="4" fill="#ffd040"/></svg>)svg";
    const std::string fox =
        R"svg(<svg viewBox="0 0 128 128"><defs><linearGradient id="fur" x1="0%" y1="0%" x2="30%" y2="100%">
        <stop offset="0%" stop-color="#ff8020"/></linearGradient></defs>
        <path fill="#ff8020" d="M22 46 L20 8 L52 30 Z" stroke="#000"/><circle cx="46" cy="60" r="4" fill="#40d0ff"/></svg>)svg";
    const std::string owl =
        R"svg(<svg viewBox="0 0 128 128"><path d="M10 10 L60 10 L30 50 Z"/><circle cx="46" cy="60" r="4"/></svg>)svg";
    EXPECT_EQ(drawnAgainIn({{"gen22/symbols/fjord_wolf.svg", wolf}, {"zazurovav02/symbols/fair_fox.svg", fox},
                  {"oz00/symbols/road_wolf.svg", wolf}, {"oz01/symbols/city_wolf.svg", fox},
                  {"gen22/symbols/sea_wolf.svg", fox}, {"qorvex02/symbols/wizard_owl.svg", owl},
                  {"gen11/symbols/temple_owl.svg", wolf + owl}}),
        (std::set<std::set<std::string>>{{"gen22/symbols/fjord_wolf.svg", "gen22/symbols/sea_wolf.svg",
            "oz00/symbols/road_wolf.svg", "oz01/symbols/city_wolf.svg", "zazurovav02/symbols/fair_fox.svg"}}));
    // One machine's own drawing in two colours, and one series' drawing in each of its machines, are their own.
    EXPECT_TRUE(drawnAgainIn({{"gen11/symbols/tigress.svg", wolf}, {"gen11/symbols/white_tiger.svg", fox}}).empty());
    EXPECT_TRUE(drawnAgainIn({{"oz00/symbols/road_wolf.svg", wolf}, {"oz02/symbols/lion.svg", fox}}).empty());
}

// No machine shows another machine's drawing in other colours under a name of its own: Frost Fair's fox was Fjord
// Raiders' wolf painted orange, the Emerald Road's poppy a sunflower painted red, and the turtles of four machines
// were one turtle.
TEST(NamedPicturesTest, NoMachineShowsAnothersDrawingPaintedAgain)
{
    std::map<std::string, std::string> drawings;
    const std::string art = Resources::folder() + "/art/";
    for (const std::string& key : Files::folderNames(Resources::folder() + "/machines")) {
        if (!Files::isFolder(art + key))
            continue;
        for (const std::string& file : Files::filesBelow(art + key)) {
            if (file.ends_with(".svg"))
                drawings[key + "/" + file] = Files::read(art + key + "/" + file).value_or("");
        }
    }
    EXPECT_GT(drawings.size(), 2000u);
    for (const std::set<std::string>& paths : drawnAgainIn(drawings)) {
        std::string list;
        for (const std::string& path : paths)
            list += (list.empty() ? "" : ", ") + path;
        ADD_FAILURE() << "one drawing painted again for machines of their own: " << list;
    }
}

} // namespace
} // namespace casino
