#include "media/art/CabinetLook.h"

#include "media/art/Backdrop.h"
#include "media/art/MachineThemes.h"
#include "media/art/Scenery.h"
#include "media/art/SymbolFrame.h"
#include "platform/base/DataNode.h"
#include "platform/base/Files.h"
#include "platform/base/Hashes.h"
#include "platform/base/OrderedMap.h"
#include "platform/storage/Resources.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <tuple>

namespace casino {

using namespace platform;

namespace {

constexpr std::string_view FOLDER = "art/rims";
constexpr std::string_view EMOJI_STYLE = "\xef\xb8\x8f";
constexpr const char* WILD = "WD";
constexpr const char* BONUS = "BN";

/// The gilt of the title: gold, or the theme's accent, or its frame's colour.
enum class Tint { GOLD, ACCENT, FRAME };
constexpr size_t TINTS = 3;

struct Dress {
    std::string rim;
    std::string font;
    Tint tint = Tint::GOLD;
    int look = 0;
    bool mirrored = false;
    /// The symbol that the machine's lobby poster wears.
    std::string emblem;
};

/// The colour a share of the way to white.
std::string lightened(const std::string& hex, float share)
{
    if (hex.size() != 7 || hex[0] != '#')
        return hex;
    std::string out = "#";
    for (int channel = 0; channel < 3; ++channel) {
        const int value = std::stoi(hex.substr(1 + 2 * channel, 2), nullptr, 16);
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02x", static_cast<int>(std::lround(value + (255 - value) * share)));
        out += digits;
    }
    return out;
}

void tintTitle(DataNode& theme, Tint tint)
{
    if (tint == Tint::GOLD || !theme["title_top"].isNull())
        return;
    const std::string base = theme["palette"][tint == Tint::ACCENT ? "accent" : "frame"].asString();
    if (base.empty())
        return;
    theme["title_top"] = lightened(base, 0.75f);
    theme["title_bottom"] = base;
    theme["title_outline"] = theme["palette"]["background"].asString("#1d0b38");
}

DataNode choicesOf(const std::string& scene)
{
    const Shared<const DataNode> table = Resources::data("themes/cabinets");
    return table ? table->get(scene) : DataNode();
}

std::string itemOf(const DataNode& list, size_t index, const std::string& otherwise)
{
    const List<DataNode>& items = list.items();
    return items.empty() ? otherwise : items[static_cast<int>(index % static_cast<size_t>(items.count()))].asString();
}

/// The look of the sky behind a machine: of those whose light suits their sky and that no earlier machine of its scene
/// wears, the one that best fits the words of its title, counted on from its place in the lobby's order, so that
/// neighbours differ in every layer.
int lookFor(size_t place, const DataNode& theme, const std::set<int>& worn)
{
    const Backdrop::Choices choices = Backdrop::choicesOf(theme["scenery"].asString());
    const int looks = choices.looks();
    const Backdrop::Look asked = Backdrop::askedBy(theme);
    int best = static_cast<int>(place % static_cast<size_t>(looks));
    int bestFit = -1;
    for (int step = 0; step < looks; ++step) {
        const int look = static_cast<int>((place + static_cast<size_t>(step)) % static_cast<size_t>(looks));
        if (worn.contains(look) || !choices.suits(look))
            continue;
        if (const int fit = Backdrop::fitOf(asked, choices, look); fit > bestFit) {
            best = look;
            bestFit = fit;
        }
    }
    return best;
}

/// The dress of each of a scene's machines, taken in the order in which the lobby opens them: each takes the first
/// pairing of rim and face, counted on from its place in that order, that no earlier machine of the scene with the
/// same symbol frame wears, so that no two machines of a scene dress alike while the pairings last; and a sky that
/// none of them wears.
void dressScene(const std::string& scene, List<std::tuple<int, std::string, DataNode>> machines,
    OrderedMap<std::string, Dress>& dresses)
{
    std::sort(machines.begin(), machines.end(), [](const auto& a, const auto& b) {
        return std::tie(std::get<0>(a), std::get<1>(a)) < std::tie(std::get<0>(b), std::get<1>(b));
    });
    const DataNode choices = choicesOf(scene);
    const size_t rims = std::max<size_t>(1, choices["rims"].items().size());
    const size_t fonts = std::max<size_t>(1, choices["fonts"].items().size());
    const size_t pairings = rims * fonts;
    std::set<std::tuple<std::string, std::string, std::string>> worn;
    std::set<int> skies;
    for (size_t place = 0; place < machines.size(); ++place) {
        const auto& [level, key, theme] = machines[static_cast<int>(place)];
        const std::string frame = theme["symbol_frame"].asString();
        Dress dress;
        for (size_t step = 0; step < pairings; ++step) {
            const size_t pairing = (place + step) % pairings;
            // Along the diagonal, so that machines next to each other differ in both.
            dress = {itemOf(choices["rims"], pairing % rims, "classic"),
                itemOf(choices["fonts"], pairing + pairing / rims, "script")};
            if (!theme["rim"].asString().empty())
                dress.rim = theme["rim"].asString();
            if (!theme["title_font"].asString().empty())
                dress.font = theme["title_font"].asString();
            if (!worn.contains({frame, dress.rim, dress.font}))
                break;
        }
        worn.insert({frame, dress.rim, dress.font});
        // Every third machine of a scene keeps the gold, so that the tints spread as the rims do.
        dress.tint = static_cast<Tint>(place % TINTS);
        dress.look = lookFor(place, theme, skies);
        dress.mirrored = place % 2 == 1;
        skies.insert(dress.look);
        dresses.set(key, dress);
    }
}

/// What a symbol shows on a poster: the machine's own drawing of it, or its emoji, whose variation selectors change
/// nothing that a player sees.
std::string pictureOf(const DataNode& theme, const std::string& symbol)
{
    if (const std::string drawing = theme["symbol_drawings"][symbol].asString(); !drawing.empty())
        return drawing;
    std::string emoji = theme["symbols"][symbol].asString();
    for (size_t at = emoji.find(EMOJI_STYLE); at != std::string::npos; at = emoji.find(EMOJI_STYLE, at))
        emoji.erase(at, EMOJI_STYLE.size());
    return emoji;
}

/// A machine's symbols in the order in which they tell most of its theme: its first major, its wild, its other
/// majors, its bonus, then the rest.
List<std::string> tellingSymbolsOf(const DataNode& theme)
{
    List<std::string> majors, others;
    bool hasWild = false, hasBonus = false;
    for (const auto& [name, icon] : theme["symbols"].members()) {
        if (!icon.isString() || icon.asString().empty())
            continue;
        if (name.starts_with('M'))
            majors.push_back(name);
        else if (name == WILD || name == BONUS)
            (name == WILD ? hasWild : hasBonus) = true;
        else
            others.push_back(name);
    }
    // By name, so that "M1" comes before the variants of other majors that a record may list first.
    std::sort(majors.begin(), majors.end());
    List<std::string> order;
    if (!majors.empty())
        order.push_back(majors[0]);
    if (hasWild)
        order.push_back(WILD);
    for (int major = 1; major < majors.count(); ++major)
        order.push_back(majors[major]);
    if (hasBonus)
        order.push_back(BONUS);
    order.append(others);
    return order;
}

/// Each machine's poster wears a picture that no other machine's does, so that a player tells the lobby's tiles apart
/// at a glance: the one that the theme names as its `emblem`, or else the first of its telling symbols that no
/// machine before it in the lobby's unlock order wears.
void pickEmblems(List<std::tuple<int, std::string, DataNode>> machines, OrderedMap<std::string, Dress>& dresses)
{
    std::sort(machines.begin(), machines.end(), [](const auto& a, const auto& b) {
        return std::tie(std::get<0>(a), std::get<1>(a)) < std::tie(std::get<0>(b), std::get<1>(b));
    });
    std::set<std::string> worn;
    for (const auto& [level, key, theme] : machines) {
        if (const std::string named = theme["emblem"].asString(); !named.empty())
            worn.insert(pictureOf(theme, named));
    }
    for (const auto& [level, key, theme] : machines) {
        Dress* dress = dresses.find(key);
        if (!dress || !theme["emblem"].asString().empty())
            continue;
        const List<std::string> symbols = tellingSymbolsOf(theme);
        for (const std::string& symbol : symbols) {
            if (worn.insert(pictureOf(theme, symbol)).second) {
                dress->emblem = symbol;
                break;
            }
        }
        // A machine whose every picture is worn already keeps its first major.
        if (dress->emblem.empty() && !symbols.empty())
            dress->emblem = symbols[0];
    }
}

/// Worked out once from every machine's record, since each machine's dress depends on the others of its scene.
const OrderedMap<std::string, Dress>& dressByMachine()
{
    static const OrderedMap<std::string, Dress> dresses = [] {
        OrderedMap<std::string, List<std::tuple<int, std::string, DataNode>>> byScene;
        for (const auto& [level, key, recorded] : MachineThemes::all()) {
            const DataNode theme = SymbolFrame::framed(Scenery::themed(recorded, key), key);
            byScene[theme["scenery"].asString()].push_back({level, key, theme});
        }
        List<std::tuple<int, std::string, DataNode>> everyMachine;
        for (const auto& [scene, machines] : byScene)
            everyMachine.append(machines);
        OrderedMap<std::string, Dress> all;
        for (auto& [scene, machines] : byScene)
            dressScene(scene, std::move(machines), all);
        pickEmblems(std::move(everyMachine), all);
        return all;
    }();
    return dresses;
}

} // namespace

List<std::string> CabinetLook::rims()
{
    List<std::string> names;
    for (const std::string& file : Files::fileNames(Files::joinPath(Resources::folder(), FOLDER))) {
        if (file.ends_with(".svg"))
            names.push_back(file.substr(0, file.size() - 4));
    }
    return names;
}

DataNode CabinetLook::themed(const DataNode& theme, const std::string& key)
{
    DataNode filled = theme;
    Dress dress;
    if (const Dress* known = dressByMachine().find(key)) {
        dress = *known;
    } else {
        // A machine that the lobby does not have yet is dressed by its key alone.
        const DataNode choices = choicesOf(theme["scenery"].asString());
        dress = {itemOf(choices["rims"], crc32Of(key), "classic"),
            itemOf(choices["fonts"], crc32Of(key + "title"), "script"), static_cast<Tint>(crc32Of(key) % TINTS),
            static_cast<int>(
                crc32Of(key + "sky") % static_cast<uint32_t>(Backdrop::looks(theme["scenery"].asString()))),
            crc32Of(key) % 2 == 1};
        const Backdrop::Choices skies = Backdrop::choicesOf(theme["scenery"].asString());
        while (!skies.suits(dress.look))
            dress.look = (dress.look + 1) % skies.looks();
    }
    if (filled["rim"].asString().empty())
        filled["rim"] = dress.rim;
    if (filled["title_font"].asString().empty())
        filled["title_font"] = dress.font;
    if (filled["emblem"].asString().empty() && !dress.emblem.empty())
        filled["emblem"] = dress.emblem;
    if (filled["backdrop"].asString().empty())
        filled["backdrop"] = Backdrop::nameOf(filled["scenery"].asString("stars"), dress.look, dress.mirrored);
    tintTitle(filled, dress.tint);
    return filled;
}

} // namespace casino
