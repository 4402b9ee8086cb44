#include "bonus/wheel/WheelSliceLabels.h"
#include "media/art/SymbolFrame.h"
#include "platform/base/DataNode.h"
#include "platform/base/Files.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/math/Scalar.h"
#include "platform/render/Image.h"
#include "platform/render/Texture.h"
#include "platform/storage/Resources.h"
#include "platform/widgets/Label.h"
#include "tests/support/MachineRecords.h"
#include "tests/support/SceneTest.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>

namespace casino {
namespace {

using WheelPageTest = SceneTest;

/// Calls back with every wheel among the bonuses, however deep, and the name that its pay-table page goes by.
void eachWheel(const DataNode& bonuses, const std::string& owner,
    const std::function<void(const DataNode&, const std::string&)>& visit)
{
    for (const DataNode& recipe : bonuses.items()) {
        const std::string name = recipe["name"].asString(owner + "_" + recipe["type"].asString());
        if (recipe["type"].asString() == "wheel")
            visit(recipe, name);
        eachWheel(recipe["bonuses"], name, visit);
    }
}

const DataNode& firstSpinsSlices(const DataNode& recipe)
{
    return recipe.has("rounds") ? recipe["rounds"][0]
        : recipe.has("tables")  ? recipe["tables"][0]["slices"]
                                : recipe["slices"];
}

int countOf(const std::string& word)
{
    static const std::map<std::string, int> words = {{"one", 1}, {"two", 2}, {"three", 3}, {"four", 4}, {"five", 5},
        {"six", 6}, {"eight", 8}, {"ten", 10}, {"twelve", 12}, {"sixteen", 16}, {"twenty", 20}};
    const auto word_ = words.find(word);
    return word_ != words.end() ? word_->second : std::atoi(word.c_str());
}

/// Where a page paints a wheel's face, in shares of the picture's width: a face of 0.88 about (0.5, 0.54), or, of two
/// wheels that spin side by side, the first's, 0.45 wide on the left.
struct Face {
    float x = 0.5f;
    float side = 0.88f;
};

Face firstFaceOf(const DataNode& recipe)
{
    return recipe.has("parameters") && recipe["rounds"].items().count() == 2 ? Face{0.265f, 0.45f} : Face{};
}

/// The picture's colour at a point of the wheel's face, `degrees` clockwise from the top, as the page paints it: its
/// slices reach 0.46 of the face's side from the middle.
platform::Pixel faceAt(const platform::Image& picture, float degrees, Face face = {})
{
    const float side = face.side * picture.width();
    const float radius = 0.6f * 0.46f * side;
    const float angle = degrees * platform::radiansPerDegree;
    return picture.at(static_cast<int>(std::lround(face.x * picture.width() + radius * std::sin(angle))),
        static_cast<int>(std::lround(0.54f * picture.height() - radius * std::cos(angle))));
}

bool alike(platform::Pixel a, platform::Pixel b)
{
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 24;
}

/// Whether a scene, or a piece that it is made of, shows a wheel of the kit: its face, stage, pointer or hub, or a
/// whole wheel game's screen.
bool showsAWheel(const DataNode& node, std::set<std::string>& seen)
{
    static const std::set<std::string> wheelPieces = {"kit/bonus/wheel", "kit/bonus/wheel_face",
        "kit/bonus/wheel_stage", "kit/bonus/wheel_pointer", "kit/bonus/wheel_hub", "kit/bonus/mega_wheel",
        "kit/bonus/character_wheel", "kit/slots/modular_wheel_round", "kit/slots/wheel_scatter_bonus"};
    if (node.isString()) {
        const std::string name = node.asString();
        if (wheelPieces.contains(name))
            return true;
        if (!(name.starts_with("kit/") || name.starts_with("machines/")) || !seen.insert(name).second)
            return false;
        const Shared<const DataNode> piece = Resources::exists(name) ? Resources::data(name) : nullptr;
        return piece && showsAWheel(*piece, seen);
    }
    for (const DataNode& item : node.items()) {
        if (showsAWheel(item, seen))
            return true;
    }
    for (const auto& [name, value] : node.members()) {
        if (showsAWheel(value, seen))
            return true;
    }
    return false;
}

/// Calls back with every wheel among the recipes, however deep, and whether a portal's choice leads to it.
void eachWheelRecipe(const DataNode& node, bool withinPortal, const std::function<void(const DataNode&, bool)>& visit)
{
    if (node.isObject() && (node["type"].asString() == "wheel" || node["type"].asString() == "mega_wheel"))
        visit(node, withinPortal);
    const bool portal = withinPortal || node["type"].asString() == "portal";
    for (const DataNode& item : node.items())
        eachWheelRecipe(item, portal, visit);
    for (const auto& [name, value] : node.members())
        eachWheelRecipe(value, portal, visit);
}

// A page draws a wheel only for a bonus that the machine plays as one: some scene of its bonuses must show a wheel of
// the kit. A portal's screen shows the choice and not what it leads to, so it counts only for a wheel of its own.
// Loot Sacks, The Monster's Prize and Big Buck Hunt are dealt as wheels but played as boards of picks, and their pages
// drew wheels that never come.
TEST_F(WheelPageTest, AWheelIsPicturedOnlyWhereTheMachinePlaysOne)
{
    int checked = 0;
    for (const std::string& key : Files::folderNames(Resources::folder() + "/machines")) {
        const Shared<const DataNode> record = Resources::data("machines/" + key + "/machine");
        ASSERT_TRUE(record) << key;
        std::map<std::string, bool> wheelIn;
        for (const auto& [part, className] : record->get("classes").members()) {
            std::set<std::string> seen;
            wheelIn[part] = showsAWheel(record->get("scenes")[part], seen);
        }
        const auto check = [&](const DataNode& recipe, bool withinPortal) {
            // Drawn as the page draws it: as the bonus it is played as, where the record says.
            const std::string drawnAs = recipe["played_as"].asString(recipe["type"].asString());
            if (drawnAs != "wheel" && drawnAs != "mega_wheel")
                return;
            ++checked;
            const bool played = std::ranges::any_of(
                wheelIn, [&](const auto& part) { return part.second && !(withinPortal && part.first == "portal"); });
            EXPECT_TRUE(played) << key << "'s " << recipe["name"].asString(recipe["title"].asString())
                                << " is pictured as a wheel on its page, but no scene of the machine shows one";
        };
        eachWheelRecipe(record->get("bonuses"), false, check);
        eachWheelRecipe(record->get("features"), false, check);
    }
    EXPECT_GE(checked, 29);
}

// A wheel's pay-table page tells of the wheel that the machine spins: where its words count slices, wide or not, the
// record has that many, and its picture lays the slices out as the machine's wheel does, each wide one twice as wide.
// Tycoon's Wheel's page spoke of four wide slices over a picture of sixteen equal ones.
TEST_F(WheelPageTest, EveryWheelsPageTellsAndPicturesTheSlicesItsMachineSpins)
{
    const std::regex wideSlices(R"((\w+) wide slices?)");
    const std::regex slicesNamed(R"((?:its|of) (\w+) (?:equal )?slices)");
    int wheels = 0;
    int wide = 0;
    for (const std::string& key : Files::folderNames(Resources::folder() + "/machines")) {
        const Shared<const DataNode> record = Resources::data("machines/" + key + "/machine");
        ASSERT_TRUE(record) << key;
        const DataNode theme = SymbolFrame::themed(record->get("theme"), key);
        eachWheel(record->get("bonuses"), key, [&](const DataNode& recipe, const std::string& name) {
            ++wheels;
            const int slices = firstSpinsSlices(recipe).items().count();
            const int wideEvery = recipe["wide_every"].asInt(0);
            const std::string description = recipe["description"].asString();
            std::smatch found;
            if (std::regex_search(description, found, wideSlices)) {
                ASSERT_GT(wideEvery, 0) << name << " speaks of wide slices that its wheel lacks: " << description;
                EXPECT_EQ(countOf(found[1]), slices / wideEvery) << name << ": " << description;
            } else if (std::regex_search(description, found, slicesNamed) && countOf(found[1]) > 0) {
                EXPECT_EQ(countOf(found[1]), slices) << name << ": " << description;
            }
            if (wideEvery > 0) {
                ++wide;
                EXPECT_EQ(slices % wideEvery, 0) << name << " has a wide slice that does not come round evenly";
            }

            const Shared<Texture> page = Texture::tryFind("Games/any/" + key + "/Images/" + name + "_paytable");
            ASSERT_TRUE(page) << name << " has no picture on its page";
            // A wheel that the machine plays as a pick is pictured as its board of picks, and one that it pays as a
            // purse of coins as its coins, not as slices.
            const std::string playedAs = recipe["played_as"].asString();
            if (playedAs == "pick" || playedAs == "credits")
                return;
            const platform::Image& picture = page->image();
            // A slice spans one unit of the face, a wide one two, and the colours take turns slice by slice, so
            // a point near each edge of a slice has the colour of its middle, and the next slice another.
            const auto unitsOf = [&](int slice) { return wideEvery > 0 && slice % wideEvery == 0 ? 2.0f : 1.0f; };
            float units = 0;
            for (int slice = 0; slice < slices; ++slice)
                units += unitsOf(slice);
            const float unit = 360 / units;
            float edge = -unitsOf(0) * unit / 2;
            const Face face = firstFaceOf(recipe);
            std::string misdrawn;
            for (int slice = 0; slice < slices; ++slice) {
                const float span = unitsOf(slice) * unit;
                const platform::Pixel middle = faceAt(picture, edge + span / 2, face);
                const bool isLast = slice + 1 == slices;
                const bool differs =
                    isLast || !alike(middle, faceAt(picture, edge + span + unitsOf(slice + 1) * unit / 2, face));
                if (!alike(faceAt(picture, edge + 0.1f * span, face), middle)
                    || !alike(faceAt(picture, edge + 0.9f * span, face), middle) || !differs)
                    misdrawn += " " + std::to_string(slice);
                edge += span;
            }
            EXPECT_EQ(misdrawn, "") << name << "'s picture does not lay out the slices of its wheel";
        });
    }
    EXPECT_GE(wheels, 40);
    EXPECT_GE(wide, 3) << "Tycoon's Wheel, the Jubilee wheel and the High Limit wheel each have four wide slices";
}

/// The colours that a machine's scenes give its wheels' slices, each set as its record or a piece of its own names it.
void wheelColorsNamed(
    const DataNode& node, const std::string& key, List<std::string>& named, std::set<std::string>& seen)
{
    if (node.isString()) {
        const std::string name = node.asString();
        if (name.starts_with("machines/" + key + "/") && Resources::exists(name) && seen.insert(name).second)
            wheelColorsNamed(*Resources::data(name), key, named, seen);
        return;
    }
    if (node.isObject() && node["with"]["colors"].asString().starts_with("#"))
        named.push_back(node["with"]["colors"].asString());
    for (const DataNode& item : node.items())
        wheelColorsNamed(item, key, named, seen);
    for (const auto& [name, value] : node.members())
        wheelColorsNamed(value, key, named, seen);
}

platform::Pixel pixelOf(const std::string& hex)
{
    const auto channel = [&](int at) { return static_cast<uint8_t>(std::stoi(hex.substr(at, 2), nullptr, 16)); };
    return {channel(0), channel(2), channel(4), 255};
}

// A wheel's page paints its slices in the colours that its bonus screen gives them, turn by turn, so that the page
// shows the wheel that the machine spins: Tycoon's Wheel's four wide slices are gold on its screen, and its page drew
// them in the same two greens by turns as the narrow ones, so that they read as sixteen equal slices.
TEST_F(WheelPageTest, EveryWheelsPageWearsTheColoursOfTheWheelItsMachineSpins)
{
    int checked = 0;
    for (const std::string& key : Files::folderNames(Resources::folder() + "/machines")) {
        const Shared<const DataNode> record = Resources::data("machines/" + key + "/machine");
        ASSERT_TRUE(record) << key;
        List<std::string> named;
        std::set<std::string> seen;
        wheelColorsNamed(record->get("scenes"), key, named, seen);
        // A machine of several wheels, each of its own colours, leaves its pages to the layout's test.
        if (named.count() != 1)
            continue;
        List<std::string> colors = split(named[0].substr(1), '#');
        eachWheel(record->get("bonuses"), key, [&](const DataNode& recipe, const std::string& name) {
            const std::string playedAs = recipe["played_as"].asString();
            if (playedAs == "pick" || playedAs == "credits")
                return;
            const Shared<Texture> page = Texture::tryFind("Games/any/" + key + "/Images/" + name + "_paytable");
            ASSERT_TRUE(page) << name;
            ++checked;
            const int slices = firstSpinsSlices(recipe).items().count();
            const int wideEvery = recipe["wide_every"].asInt(0);
            const auto unitsOf = [&](int slice) { return wideEvery > 0 && slice % wideEvery == 0 ? 2.0f : 1.0f; };
            float units = 0;
            for (int slice = 0; slice < slices; ++slice)
                units += unitsOf(slice);
            float edge = -unitsOf(0) * 180 / units;
            std::string miscoloured;
            for (int slice = 0; slice < slices; ++slice) {
                const float span = unitsOf(slice) * 360 / units;
                if (!alike(faceAt(page->image(), edge + span / 2), pixelOf(colors[slice % colors.count()])))
                    miscoloured += " " + std::to_string(slice);
                edge += span;
            }
            EXPECT_EQ(miscoloured, "") << name << "'s page paints these slices otherwise than its screen";
        });
    }
    EXPECT_GE(checked, 10);
}

/// Every set of slice colours that a wheel of the kit may be painted in: the kit's own, each machine's that its scenes
/// name, and the kit's with each machine's accent first, as a wheel round on the reels is.
std::set<std::string> everyWheelsColors()
{
    std::set<std::string> sets = {"#e0313f#2f7fe0#f5a50f#2fb43c#9b3fe0", "#dcdce8#2fb43c#f5a50f#2f7fe0"};
    for (const std::string& key : machinesWithWheels()) {
        const Shared<const DataNode> record = Resources::data("machines/" + key + "/machine");
        List<std::string> named;
        std::set<std::string> seen;
        wheelColorsNamed(record->get("scenes"), key, named, seen);
        sets.insert(named.begin(), named.end());
        sets.insert(record->get("palette")["accent"].asString() + "#e0313f#2f7fe0#2fb43c#9b3fe0");
    }
    return sets;
}

std::string hexOf(Color color)
{
    const auto channel = [](float value) { return static_cast<int>(std::lround(value * 255)); };
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02x%02x%02x", channel(color.r), channel(color.g), channel(color.b));
    return hex;
}

/// The slices of a face in `colors` whose figures stand fainter on them than they read, each with its colours.
std::string faintFigures(SceneTest& test, const std::string& colors)
{
    const int count = split(colors.substr(1), '#').count();
    List<std::string> slices;
    for (int slice = 1; slice <= 2 * count; ++slice)
        slices.push_back(std::to_string(slice * 100));
    const Ref<SceneObject> face = test.spawnJson(R"({"extends": "kit/bonus/wheel_face", "with": {"colors": ")" + colors
        + R"(", "slices": [)" + join(slices, ", ") + "]}}");
    test.frames(2);
    std::string faint;
    const List<std::string> hexes = split(colors.substr(1), '#');
    for (int slice = 0; slice < 2 * count; ++slice) {
        const Ref<Label> prize = face->find("Slice" + std::to_string(slice) + "/Prize")->component<Label>();
        const Color under = *Color::fromHex(hexes[slice % count]);
        const float contrast = WheelSliceLabels::contrast(prize->color(), under);
        if (contrast < WheelSliceLabels::READABLE_CONTRAST)
            faint += formatText(" slice {0} #{1} figure {2} ({3}:1)", slice, hexes[slice % count],
                hexOf(prize->color()), std::lround(contrast * 10) / 10.0);
    }
    destroy(face);
    return faint;
}

// White figures on light cyan or gold slices were hard to read: on a light slice a figure takes its outline's dark
// colour and the outline the figure's.
TEST_F(WheelPageTest, EveryWheelsFiguresReadOnEachOfItsSlices)
{
    EXPECT_LT(
        WheelSliceLabels::contrast(Color::white(), *Color::fromHex("7fe3ff")), WheelSliceLabels::READABLE_CONTRAST)
        << "White on light cyan is what the measure must catch.";
    const auto [figure, outline] =
        WheelSliceLabels::figureColorsOn(*Color::fromHex("7fe3ff"), Color::white(), *Color::fromHex("1d0b38"));
    EXPECT_EQ(hexOf(figure), "1d0b38");
    EXPECT_EQ(hexOf(outline), "ffffff");
    std::string faint;
    const std::set<std::string> sets = everyWheelsColors();
    EXPECT_GE(sets.size(), 25u);
    for (const std::string& colors : sets) {
        if (const std::string slices = faintFigures(*this, colors); !slices.empty())
            faint += colors + ":" + slices + "\n";
    }
    EXPECT_EQ(faint, "") << "These wheels' figures are too faint on their slices.";
}

} // namespace
} // namespace casino
