#include "core/scene/Layers.h"
#include "media/art/SymbolFrame.h"
#include "platform/animation/Animated.h"
#include "platform/base/DataNode.h"
#include "platform/base/Files.h"
#include "platform/base/Strings.h"
#include "platform/render/Material.h"
#include "platform/render/Particles.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/render/Texture.h"
#include "platform/storage/Resources.h"
#include "platform/templates/Templates.h"
#include "platform/widgets/Atlas.h"
#include "platform/widgets/Sprite.h"
#include "tests/content/MachineScenes.h"
#include "tests/support/SceneTest.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <regex>
#include <set>

namespace casino {
namespace {

using TemplateContentTest = SceneTest;

// The texts of all features land in one table, where a later file's value silently replaces an earlier one's.
TEST_F(TemplateContentTest, EveryTextKeyHasOneMeaning)
{
    std::map<std::string, std::pair<std::string, std::string>> first; // key to file and text
    for (const std::string& file : Files::filesBelow(Resources::folder() + "/text")) {
        const std::optional<std::string> text = Files::read(Resources::folder() + "/text/" + file);
        ASSERT_TRUE(text) << file;
        const DataNode texts = DataNode::parse(*text);
        for (const auto& [key, value] : texts.members()) {
            const auto [earlier, isNew] = first.try_emplace(key, file, value.asString());
            EXPECT_TRUE(isNew || earlier->second.second == value.asString())
                << key << " is \"" << earlier->second.second << "\" in " << earlier->second.first << " but \""
                << value.asString() << "\" in " << file;
        }
    }
    EXPECT_GT(first.size(), 500u);
}

// "Win 1 coins in Orchard": a count of one takes the singular, and a challenge of one machine names it by its title.
// The texts of the features, and the challenges of the server's tables with their targets put in.
TEST_F(TemplateContentTest, NoTextOrChallengeCountsOneAsManyOrNamesAMachineByHalfItsTitle)
{
    const std::regex oneOfMany(
        R"(\b1 (coins|credits|spins|free spins|times|wilds|picks|rounds|games|prizes|points|)"
        R"(levels|days|hours|bonuses|friends|gifts|players|charms|tickets|symbols|reels|lines)\b)");
    int read = 0;
    for (const std::string& file : Files::filesBelow(Resources::folder() + "/text")) {
        const DataNode texts = DataNode::parse(Files::read(Resources::folder() + "/text/" + file).value_or("{}"));
        for (const auto& [key, value] : texts.members()) {
            ++read;
            EXPECT_FALSE(std::regex_search(value.asString(), oneOfMany))
                << key << " in " << file << ": " << value.asString();
        }
    }
    const auto challenge = [&](const DataNode& node, const std::string& textKey) {
        std::string text =
            replaceAll(node[textKey].asString(), "{0}", std::to_string(node["challenge_amount"].asLong()));
        ++read;
        EXPECT_FALSE(std::regex_search(text, oneOfMany)) << text;
        const std::string machine = node["game_key"].asString("any");
        if (machine == "any" || !containsText(text, " in "))
            return;
        const DataNode record =
            DataNode::parse(Files::read(Resources::folder() + "/machines/" + machine + "/machine.json").value_or("{}"));
        EXPECT_TRUE(containsText(text, record["theme"]["title"].asString())) << text << " names " << machine;
    };
    const DataNode path =
        DataNode::parse(Files::read(Resources::folder() + "/server/path_to_riches.json").value_or("{}"));
    const DataNode nodes =
        DataNode::parse(path["login"]["quests"]["path_to_riches"]["quest_path_to_riches"]["nodes"].asString("{}"));
    for (const auto& [name, node] : nodes.members())
        challenge(node, "challenge_desc");
    const DataNode daily =
        DataNode::parse(Files::read(Resources::folder() + "/server/daily_challenge.json").value_or("{}"));
    for (const auto& [name, node] : daily["login"]["quests"]["daily_challenge"].members())
        challenge(node, "event_motd");
    EXPECT_GT(read, 1000);
}

// The emoji font draws its calendars with a date on the page, so a daily bonus shown as one reads as "July 17".
TEST_F(TemplateContentTest, NoPictureShowsADate)
{
    for (const std::string& file : Files::filesBelow(Resources::folder())) {
        if (!file.ends_with(".json"))
            continue;
        const std::string text = Files::read(Resources::folder() + "/" + file).value_or("");
        for (const char* calendar : {"\U0001F4C5", "\U0001F4C6", "\U0001F5D3"})
            EXPECT_EQ(text.find(calendar), std::string::npos) << file << " shows a calendar, which prints a date.";
    }
}

// The drawings are rasterised as shapes alone, so a word or a figure written in one as text never shows: Canyon
// Blast's crate lost its "TNT", Vault Heist's deposit box its number, the payday briefcase its dollar, the ferry
// ticket its seat and the rally racer its number. A drawing still to be mended is listed until
// its words are drawn, and the list holds none that has none.
TEST_F(TemplateContentTest, NoDrawingWritesItsWordsAsText)
{
    const std::set<std::string> stillWritten = {};
    std::set<std::string> written;
    for (const std::string& file : Files::filesBelow(Resources::folder())) {
        if (file.ends_with(".svg")
            && Files::read(Resources::folder() + "/" + file).value_or("").find("<text") != std::string::npos)
            written.insert(file);
    }
    for (const std::string& file : written)
        EXPECT_TRUE(stillWritten.contains(file)) << file << " writes text, which its picture never shows";
    for (const std::string& file : stillWritten)
        EXPECT_TRUE(written.contains(file)) << file << " writes no text any more: take it off the list";
}

/// The paths of all the templates in content/, without their endings.
List<std::string> templatePaths()
{
    List<std::string> paths;
    for (const std::string& file : Files::filesBelow(Resources::folder())) {
        if (!file.ends_with(".json"))
            continue;
        const std::string path = file.substr(0, file.rfind('.'));
        const Shared<const DataNode> data = Resources::data(path);
        if (data->has("components") || data->has("children") || data->has("extends"))
            paths.push_back(path);
    }
    return paths;
}

TEST_F(TemplateContentTest, EveryTemplateBuildsAndCopies)
{
    // Most components need the running game around them, so the copies stay asleep.
    const auto shelf = SceneObject::create();
    shelf->setActive(false);

    const List<std::string> templates = templatePaths();
    for (const std::string& path : templates) {
        if (const Ref<SceneObject> original = Templates::load(path))
            destroyNow(instantiate(original, shelf->transform()));
    }
    EXPECT_GT(templates.count(), 0);
}

// A machine's scenes are made from its record only when the machine is opened or its bonus won, so a record that
// does not build would otherwise show itself there first. They are copied too, as the json templates are.
TEST_F(TemplateContentTest, EveryMachineRecordBuildsEachOfItsScenes)
{
    int scenes = 0;
    forEachMachineScene({"big_win", "super_win", "mega_win"},
        [&](const std::string&, const DataNode&, const std::string&, const Ref<SceneObject>&) { ++scenes; });
    EXPECT_GT(scenes, 400);
}

// A machine's camera shows about eight of its units from top to bottom, and its art is drawn at 0.0053 of a unit to
// a pixel of the design. Particles that miss that scale, such as a trail put beside the art it follows rather than
// inside it, come out some two hundred times too big and bury the reels under a few blurred, blocky squares.
TEST_F(TemplateContentTest, NoMachineGivesOffParticlesBiggerThanHalfItsScreen)
{
    constexpr float halfScreen = 4.1f;
    int emitters = 0;
    forEachMachineScene(
        {}, [&](const std::string& key, const DataNode&, const std::string& part, const Ref<SceneObject>& copy) {
            for (const Ref<Particles>& particles : copy->componentsInChildren<Particles>(Include::Inactive)) {
                const int layer = particles->sceneObject()->layer();
                if (layer < Layers::ID_SLOT_BACKGROUND || layer > Layers::ID_SLOT_TRANSITION)
                    continue; // drawn by a camera of the interface, whose units are the screen's pixels
                const Vec3 scale = particles->transform()->worldScale();
                const float unit = std::max(std::abs(scale.x), std::abs(scale.y));
                EXPECT_LE(particles->startSize * unit, halfScreen)
                    << key << "/" << part << ": " << particles->sceneObject()->path();
                ++emitters;
            }
        });
    EXPECT_GT(emitters, 100);
}

// A clip's scale multiplies what the object already has, so a pop written as a label's or picture's size in units (30,
// 80, 64 of a label 64 units tall) blows it up to cover the whole screen. A zoom of a few times is a zoom; tens of
// times on an object already tens of units big is a size mistaken for a factor.
TEST_F(TemplateContentTest, NoClipGrowsASizedObjectByItsSizeAgain)
{
    int tracks = 0;
    forEachMachineScene(
        {}, [&](const std::string& key, const DataNode&, const std::string& part, const Ref<SceneObject>& copy) {
            for (const Ref<Animated>& animated : copy->componentsInChildren<Animated>(Include::Inactive)) {
                for (const Shared<const AnimationClip>& clip : animated->clips.all()) {
                    for (const Track& track : clip->tracks) {
                        if (track.channel != Channel::ScaleX && track.channel != Channel::ScaleY)
                            continue;
                        const Ref<SceneObject> target =
                            track.path.empty() ? animated->sceneObject() : animated->sceneObject()->find(track.path);
                        if (!target)
                            continue;
                        const Vec3 rest = target->transform()->localScale();
                        const float size = std::abs(track.channel == Channel::ScaleX ? rest.x : rest.y);
                        float factor = 0;
                        for (const Keyframe& frame : track.keys)
                            factor = std::max(factor, std::abs(frame.value));
                        EXPECT_FALSE(size >= 10 && factor >= 10)
                            << key << "/" << part << ": " << target->path() << " of " << size << " units grown "
                            << factor << " times in \"" << clip->name << "\"";
                        ++tracks;
                    }
                }
            }
        });
    EXPECT_GT(tracks, 1000);
}

// A machine paints its reel symbols once, and everything that shows one of them away from the reels (a wild banner,
// a pick's faces, a scatter bonus's cover, a wheel's hub, a grown major or wild) shows that painting: a symbol's raw
// picture there would look unlike the reels beside it. A prop of a bonus that takes a symbol's picture keeps it
// unpainted, the size and look its scene was laid out for, though as the machine draws it where it has a drawing of
// its own, never as the stock emoji beside reels of that drawing: a piece of the scene itself (nimsey01's moon, oz02's
// crystal ball, t201's targets, the barber's pole that turns into a contestant's beard, baldrun01's peak, dodura01's
// suns, the canal's gondola and mask, gen07's meadow, gen11's temple, volcano01's crater, wendrith01's windmill), one
// of a set of pictures that are not all the machine's symbols (the compass's three bonuses, the passport's stamps, a
// wheel's slices, the farm's animals, osa04's leaves, feathers and suns), a character that acts in the scene (ani02's
// rhino, duckdyn01's flock and beavers, wow06's dragons and their fire, the shark that swims across shark01's reels,
// genie01's smoke, farrowyn01's plane) or a thing that flies or breaks over the reels (com03's rockets, meteors and
// badge, dead01's vortex, hol03's arrow, lls07's snowball and ice shards, the rocket ride, the squall and twister, the
// tanker, farrowyn01's blast), and a transition's emblem that flies in or glows over a scene of its own (orbit01's
// saucer in the warp, plimsett02's lantern at the gate, zedirizozu01's comet), as the portal banners' emblems are
// drawn. A mark among marks that are not symbols keeps its picture too (belfry01's bell on a rung, beside the crack
// that takes its place; bev02's bear among the heads of its feast), and so does a prop that only borrows a symbol's
// picture (bride01's bow, the curtain of a stall). A piece that stands for a symbol takes its painting: shark01's bombs
// reveal its bonus and its wild, the sharks of its pick are its wild, oz00's cyclone is its wild's banner, gwtw01's
// column is a reel of its wild sunflowers. A low symbol's painting would also bring the machine's low symbols'
// colouring onto the prop.
TEST_F(TemplateContentTest, NoMachineShowsASymbolUnpaintedBesideItsReels)
{
    const std::set<std::pair<std::string, std::string>> props = {{"bbh01", "Compass/Segment"}, {"bristle01", "/Beard"},
        {"gen09", "Stage/Wheel"}, {"osa06", "Stage/Wheel"}, {"nimsey01", "Meadow/Moon"},
        {"oz02", "Crystal Ball/Orb/Ball"}, {"qorvex01", "Stage/Animals/"}, {"t201", "Heli/Target"},
        {"wow01", "Passport/Stamp"}, {"wow04", "Passport/Stamp"}, {"wow04", "Right Wheel/Slice"},
        {"ani02", "Stampede/Rhino/"}, {"baldrun01", "Avalanche/Snow/Peak"}, {"com03", "Captain/Figure/Badge"},
        {"com03", "Battle/Rocket/"}, {"com03", "Battle/Meteor/"}, {"com03", "Battle/Initiators/"},
        {"dead01", "Crypt/Vortex/Eye"}, {"dodura01", "Folds/Overlays/"}, {"duckdyn01", "Ducks/Duck/Body"},
        {"duckdyn01", "Stage/Dam/"}, {"duckdyn01", "/beavers/"}, {"farrowyn01", "Strike/Bomb/Boom"},
        {"farrowyn01", "Ambient Plane/"}, {"gen07", "Reelless/Meadow/"}, {"gen11", "Forest/Temple"},
        {"genie01", "Genie/Smoke"}, {"gravenna02", "Scenery/Canal/"}, {"hol03", "Arrow/Art/"},
        {"lls07", "Ice/Snowball/Puff"}, {"lls07", "Ice Shatter/Shards/"}, {"osa04", "/Transition/"},
        {"rir03", "Rocket Ride/Stage/Rocket"}, {"shark01", "Tornado/Funnel/Cloud"}, {"shark01", "Squall/Funnel"},
        {"shark01", "Flight/Start/Shark"}, {"t101", "Tanker/Truck"}, {"twister01", "Remix/Art/Spinner"},
        {"volcano01", "Crater/Art/Crater"}, {"wendrith01", "Sails/Windmill"}, {"wow06", " Dragon/"},
        {"orbit01", "Warp/Saucer"}, {"plimsett02", "Gate Glow/Stage/Lantern"},
        {"zedirizozu01", "Comet Sweep/Stage/Comet"}, {"belfry01", "/Bell"}, {"bev02", "Heads/Head"},
        {"bride01", "/Curtain"}};
    const auto isProp = [&](const std::string& key, const std::string& path) {
        return std::ranges::any_of(
            props, [&](const auto& prop) { return prop.first == key && path.find(prop.second) != std::string::npos; });
    };
    int painted = 0;
    std::string themedKey;
    std::set<std::string> raw;
    std::set<std::string> drawn;
    forEachMachineScene({"big_win", "super_win", "mega_win"},
        [&](const std::string& key, const DataNode& record, const std::string& part, const Ref<SceneObject>& copy) {
            if (key != themedKey) {
                themedKey = key;
                const DataNode theme = SymbolFrame::themed(record["theme"], key);
                raw.clear();
                drawn.clear();
                for (const auto& [name, icon] : theme["symbols"].members()) {
                    if (theme["symbol_art"].has(icon.asString()))
                        raw.insert(icon.asString());
                    if (theme["symbol_drawings"].has(name))
                        drawn.insert(icon.asString());
                }
            }
            for (const Ref<Sprite>& sprite : copy->componentsInChildren<Sprite>(Include::Inactive)) {
                EXPECT_FALSE(raw.contains(sprite->spriteName()) && !isProp(key, sprite->sceneObject()->path()))
                    << key << "/" << part << ": " << sprite->sceneObject()->path() << " " << sprite->spriteName();
                EXPECT_FALSE(drawn.contains(sprite->spriteName()))
                    << key << "/" << part << ": " << sprite->sceneObject()->path() << " shows the stock "
                    << sprite->spriteName() << " where the machine draws its own";
                // A sprite that switches among pictures of its own atlas (the majors that a hatched egg shows) never
                // shows the stock emoji of a symbol that the machine draws.
                if (sprite->atlas) {
                    for (const auto& [name, image] : sprite->atlas->sprites) {
                        EXPECT_FALSE(drawn.contains(image.image))
                            << key << "/" << part << ": " << sprite->sceneObject()->path() << " " << name
                            << " shows the stock " << image.image;
                    }
                }
                painted += sprite->spriteName().starts_with("symbols/") ? 1 : 0;
            }
            for (const Ref<Renderer>& renderer : copy->componentsInChildren<Renderer>(Include::Inactive)) {
                const Shared<Material> material = renderer->sharedMaterial();
                const Shared<Texture> texture = material ? material->mainTexture() : nullptr;
                EXPECT_FALSE(texture && raw.contains(texture->name) && !isProp(key, renderer->sceneObject()->path()))
                    << key << "/" << part << ": " << renderer->sceneObject()->path() << " " << texture->name;
            }
        });
    EXPECT_GT(painted, 200);
}

/// Each machine of the resource map, with its record, for the tests of the summaries' icons.
void forEachMappedMachine(
    const std::function<void(const DataNode& game, const std::string& key, const DataNode& record)>& check)
{
    const Shared<const DataNode> map = Resources::data("Data/slot_resource_map");
    ASSERT_TRUE(map);
    for (const DataNode& game : map->get("games").items()) {
        const std::string key = game["game_key"].asString();
        check(game, key, *Resources::data("machines/" + key + "/machine"));
    }
}

// The free-spins summary shows the symbol that won the spins: the bonus symbol, unless the recipe names another, as
// the machine draws it.
TEST_F(TemplateContentTest, TheFreeSpinsSummaryShowsTheSymbolThatWinsThem)
{
    int checked = 0;
    forEachMappedMachine([&](const DataNode& game, const std::string& key, const DataNode& record) {
        const DataNode& theme = record["theme"];
        const auto picture = [&](const char* symbol) {
            return (theme["symbol_drawings"].has(symbol) ? theme["symbol_drawings"] : theme["symbols"])[symbol]
                .asString();
        };
        const char* winner = key == "dodura01" || key == "gwtw01" ? "SC" : key == "bbh01" ? "BN" : nullptr;
        if (!winner)
            return;
        EXPECT_EQ(game["summary_icons"]["gifting"].asString(), picture(winner)) << key;
        EXPECT_EQ(game["summary_icons"]["challenge"].asString(), picture(key == "gwtw01" ? "BN2" : "BN")) << key;
        ++checked;
    });
    EXPECT_EQ(checked, 3);
}

// A machine that draws its symbols as its own pictures shows its drawing of the symbol that won a bonus in the
// bonus's summary too, where the emoji would stand beside reels that show the drawing.
TEST_F(TemplateContentTest, ABonusSummaryShowsTheMachinesDrawingOfItsSymbol)
{
    int checked = 0;
    forEachMappedMachine([&](const DataNode& game, const std::string& key, const DataNode& record) {
        const DataNode& drawings = record["theme"]["symbol_drawings"];
        if (!drawings.has("BN"))
            return;
        // These two machines' picks are won by a symbol of their own.
        const char* pickWinner = key == "mtm01" || key == "gwtw01" ? "BN2" : "BN";
        EXPECT_EQ(game["summary_icons"]["challenge"].asString(), drawings[pickWinner].asString()) << key;
        EXPECT_TRUE(Texture::tryFind(game["summary_icons"]["gifting"].asString())) << key;
        ++checked;
    });
    EXPECT_GE(checked, 1);
}

// A pick won by a symbol other than the bonus symbol ends on that symbol: Midnight Train's Lost Luggage on its
// suitcase, where its free spins end on the platform that wins them, and neither on the ticket.
TEST_F(TemplateContentTest, APickSummaryShowsTheSymbolThatWinsThePick)
{
    int checked = 0;
    forEachMappedMachine([&](const DataNode& game, const std::string& key, const DataNode& record) {
        if (key != "mtm01")
            return;
        const DataNode& drawings = record["theme"]["symbol_drawings"];
        EXPECT_EQ(game["summary_icons"]["challenge"].asString(), drawings["BN2"].asString());
        EXPECT_EQ(game["summary_icons"]["gifting"].asString(), drawings["BN1"].asString());
        EXPECT_EQ(game["summary_icons"]["portal"].asString(), drawings["BN"].asString());
        ++checked;
    });
    EXPECT_EQ(checked, 1);
}

// A record that gives a summary its icon by the emoji of a symbol it draws shows the drawing there too: Twin Peaks
// Gold's free spins end on its sack of gold, Midnight Crypt's on its bat.
TEST_F(TemplateContentTest, ASummaryIconNamedByADrawnSymbolsEmojiShowsTheDrawing)
{
    int checked = 0;
    forEachMappedMachine([&](const DataNode& game, const std::string& key, const DataNode& record) {
        const DataNode& theme = record["theme"];
        for (const auto& [bonusType, icon] : record["resources"]["summary_icons"].members()) {
            for (const auto& [symbol, emoji] : theme["symbols"].members()) {
                if (emoji.asString() != icon.asString() || !theme["symbol_drawings"].has(symbol))
                    continue;
                EXPECT_EQ(game["summary_icons"][bonusType].asString(), theme["symbol_drawings"][symbol].asString())
                    << key << " " << bonusType;
                ++checked;
            }
        }
    });
    EXPECT_GE(checked, 2);
}

// A scatter bonus's summary shows the scatter that won it (the machine's drawing of it where it has one), not the
// machine's other bonus symbol.
TEST_F(TemplateContentTest, TheScatterBonusSummaryShowsTheScatter)
{
    int checked = 0;
    forEachMappedMachine([&](const DataNode& game, const std::string& key, const DataNode& record) {
        if (!record["classes"].has("scatter_bonus"))
            return;
        const DataNode& symbols = record["theme"]["symbols"];
        const DataNode& drawings = record["theme"]["symbol_drawings"];
        const std::string scatter = drawings.has("SC") ? drawings["SC"].asString() : symbols["SC"].asString();
        EXPECT_EQ(game["summary_icons"]["scatter"].asString(), scatter) << key;
        EXPECT_NE(symbols["SC"].asString(), symbols["BN"].asString()) << key;
        ++checked;
    });
    EXPECT_GE(checked, 7);
}

// A picture that takes its colours from its name ("art/burst#ffd34a") is drawn grey without them, and a Sprite's own
// colour only darkens that grey: the colour has to reach the name.
TEST_F(TemplateContentTest, EveryPictureThatTakesColoursIsGivenThem)
{
    std::set<std::string> taking;
    for (const std::string& file : Files::filesBelow(Resources::folder() + "/art")) {
        const std::optional<std::string> svg = Files::read(Resources::folder() + "/art/" + file);
        if (file.ends_with(".svg") && svg && svg->find("{1") != std::string::npos)
            taking.insert("art/" + file.substr(0, file.rfind('.')));
    }
    ASSERT_TRUE(taking.contains("art/burst"));
    const auto isUncoloured = [&](const std::string& name) { return taking.contains(name); };

    const auto shelf = SceneObject::create();
    shelf->setActive(false);
    for (const std::string& path : templatePaths()) {
        const Ref<SceneObject> original = Templates::load(path);
        if (!original)
            continue;
        const Ref<SceneObject> copy = instantiate(original, shelf->transform());
        for (const Ref<Sprite>& sprite : copy->componentsInChildren<Sprite>(Include::Inactive))
            EXPECT_FALSE(isUncoloured(sprite->spriteName())) << path << ": " << sprite->sceneObject()->path();
        for (const Ref<Renderer>& renderer : copy->componentsInChildren<Renderer>(Include::Inactive)) {
            const Shared<Material> material = renderer->sharedMaterial();
            const Shared<Texture> texture = material ? material->mainTexture() : nullptr;
            EXPECT_FALSE(texture && isUncoloured(texture->name)) << path << ": " << renderer->sceneObject()->path();
        }
        destroyNow(copy);
    }
}

/// The paths and data of the dialog templates that give their window's size.
List<std::pair<std::string, Shared<const DataNode>>> sizedDialogs()
{
    List<std::pair<std::string, Shared<const DataNode>>> dialogs;
    for (const std::string& path : templatePaths()) {
        const Shared<const DataNode> data = Resources::data(path);
        if ((*data)["extends"].asString() == "kit/dialog" && (*data)["with"]["size"].isArray())
            dialogs.emplace_back(path, data);
    }
    return dialogs;
}

TEST_F(TemplateContentTest, EveryDialogFitsTheNarrowestScreen)
{
    // The interface is 1536 units high on every screen, so a 4:3 screen is the narrowest at 2048 units across.
    constexpr float halfScreen = 1536 * 4.0f / 3 / 2;
    // The window's close button sits 35 units in from the corner and is 150 units across.
    constexpr float closeReach = -35 + 150 / 2.0f;

    const auto dialogs = sizedDialogs();
    for (const auto& [path, data] : dialogs) {
        const DataNode& with = (*data)["with"];
        const bool hasClose = !with.has("close") || !with["close"].asString().empty();
        EXPECT_LE(with["size"][0].asFloat() / 2 + (hasClose ? closeReach : 0), halfScreen) << path;
    }
    EXPECT_GT(dialogs.count(), 10);
}

// A dialog's own backdrop is drawn over the window, banner included, so it must stop short of the ribbon that hangs
// down from the window's top edge.
TEST_F(TemplateContentTest, EveryDialogsBackdropLeavesItsTitleRibbonWhole)
{
    // As the window places it: its middle 30 units below the top edge, but no higher than 670, and 200 units high
    // and 0.8 of the window wide.
    const auto ribbonBottom = [](float height) { return std::min(height / 2 - 30, 670.0f) - 100; };
    int backdrops = 0;
    for (const auto& [path, data] : sizedDialogs()) {
        const DataNode& size = (*data)["with"]["size"];
        for (const auto& [name, child] : (*data)["children"].members()) {
            const DataNode& mesh = child["components"]["MeshRenderer"];
            const DataNode& position = child["position"];
            if (!name.starts_with("Sizer/") || !mesh["size"].isArray() || position[2].asFloat() >= 0)
                continue;
            const float halfWidth = mesh["size"][0].asFloat() / 2;
            if (std::abs(position[0].asFloat()) - halfWidth > size[0].asFloat() * 0.4f)
                continue;
            ++backdrops;
            EXPECT_LE(position[1].asFloat() + mesh["size"][1].asFloat() / 2, ribbonBottom(size[1].asFloat()))
                << path << " " << name;
        }
    }
    EXPECT_GT(backdrops, 10);
}

TEST_F(TemplateContentTest, Preview)
{
    const char* path = std::getenv("CASINO_PREVIEW");
    if (!path)
        GTEST_SKIP() << "set CASINO_PREVIEW to a template's path to get preview.png";

    const auto root = spawnJson(R"({"components": {"UiRoot": {}}, "children": {
            "Camera": {"components": {"Camera": {"size": 1, "background": "#181028"}}}}})");
    instantiate(Templates::load(path), root->transform());
    seconds(1);
    Screen::captureToFile("preview.png");
}

} // namespace
} // namespace casino
