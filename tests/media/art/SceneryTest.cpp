#include "media/art/Scenery.h"

#include "media/art/Backdrop.h"
#include "media/art/CabinetLook.h"
#include "media/art/SymbolFrame.h"
#include "platform/base/DataNode.h"
#include "platform/base/Files.h"
#include "platform/base/Strings.h"
#include "platform/render/Texture.h"
#include "platform/storage/Resources.h"
#include "tests/support/SceneTest.h"

#include <map>
#include <set>

namespace casino {
namespace {

using SceneryTest = SceneTest;

// Every machine's reels stand in a scene of its theme, and the scenes are spread over the machines, where before every
// backdrop was the same sky in other colours.
TEST_F(SceneryTest, EveryMachineStandsInASceneThatItsThemeTells)
{
    const List<std::string> scenes = Scenery::scenes();
    ASSERT_GE(scenes.count(), 8);
    std::map<std::string, int> machinesOf;
    for (const std::string& key : Files::folderNames(Resources::folder() + "/machines")) {
        const DataNode theme = SymbolFrame::themed(Resources::data("machines/" + key + "/machine")->get("theme"), key);
        const std::string scene = theme["scenery"].asString();
        ASSERT_TRUE(scenes.contains(scene)) << key << " has no scene";
        ++machinesOf[scene];
        const std::string texture =
            "art/scenery/" + scene + theme["palette"]["background"].asString() + theme["palette"]["accent"].asString();
        EXPECT_TRUE(Texture::tryFind(texture)) << key << " has no backdrop " << texture;
    }
    for (const std::string& scene : scenes)
        EXPECT_GE(machinesOf[scene], 10) << "Hardly any machine stands among the " << scene << ".";
}

TEST_F(SceneryTest, TheTitleChoosesTheSceneAndANamedOneStays)
{
    const auto sceneOf = [](const std::string& title, const std::string& named = "") {
        DataNode theme = DataNode::object({{"title", title}});
        if (!named.empty())
            theme["scenery"] = named;
        return Scenery::themed(theme, "later01")["scenery"].asString();
    };
    EXPECT_EQ(sceneOf("Coral Treasure"), "waves");
    EXPECT_EQ(sceneOf("Harbour Lights"), "waves") << "A word begins the title's word.";
    EXPECT_EQ(sceneOf("Orchard Riches"), "hills");
    EXPECT_EQ(sceneOf("Seashell"), "waves");
    EXPECT_NE(sceneOf("Overseas"), "") << "Any title gets a scene.";
    EXPECT_EQ(sceneOf("Orchard Riches", "stars"), "stars");
    // The starry scene's ringed planet is for the skies of space, and the dunes' pyramids for the desert of the
    // pharaohs: the Wild West stands among mesas and cacti, and a savanna's sunrise over hills.
    for (const auto& [title, scene] : std::map<std::string, std::string>{{"Star Voyager", "stars"},
             {"Lantern Festival", "festival"}, {"Fireworks Bazaar", "festival"}, {"Pharaoh's Vault", "dunes"},
             {"Mirage Oasis", "dunes"}, {"Sahara Tomb", "dunes"}, {"Savanna Splash", "hills"},
             {"Lion's Pride", "hills"}, {"Savanna Sunrise", "hills"}, {"Canyon Gold Rush", "mesas"},
             {"Shuffle Saloon", "mesas"}, {"Prairie Twister", "mesas"}, {"Wagon Trail Roundup", "mesas"},
             {"Coyote Moon", "mesas"}, {"Cantina Fiesta", "mesas"}, {"Dynamite Duck Gulch", "mesas"},
             {"Canyon Stampede", "mesas"}, {"Gold Rush Express", "mesas"}})
        EXPECT_EQ(sceneOf(title), scene) << title;
    const DataNode carnival = Resources::data("machines/carnival01/machine")->get("theme");
    EXPECT_EQ(Scenery::themed(carnival, "carnival01")["scenery"].asString(), "skyline")
        << "Carnival Nights stands under a night sky without the planet of the starry scene.";
    EXPECT_EQ(sceneOf("Nothing Known Here"), sceneOf("Nothing Known Here"))
        << "The key picks the same scene each time.";
}

// Two machines of one scene differ in the dress round their reels: the symbol frame, the rim, the title's face or its
// tint, where before the machines of a scene with one frame were alike but for a shade of their colours; and no two
// stand before the same sky, whatever their colours, where before a scene's machines shared one drawing.
TEST_F(SceneryTest, NoTwoMachinesDressAlike)
{
    const List<std::string> rims = CabinetLook::rims();
    std::map<std::string, std::string> wornBy;
    std::map<std::string, std::string> backdropOf;
    for (const std::string& key : Files::folderNames(Resources::folder() + "/machines")) {
        const DataNode theme = SymbolFrame::themed(Resources::data("machines/" + key + "/machine")->get("theme"), key);
        const std::string rim = theme["rim"].asString();
        ASSERT_TRUE(rims.contains(rim)) << key << " has no rim " << rim;
        const std::string texture =
            "art/rims/" + rim + theme["palette"]["frame"].asString() + theme["palette"]["accent"].asString();
        EXPECT_TRUE(Texture::tryFind(texture)) << key << " has no rim " << texture;
        const std::string dress = theme["scenery"].asString() + " " + theme["symbol_frame"].asString() + " " + rim + " "
            + theme["title_font"].asString() + " " + theme["title_bottom"].asString("gold");
        const auto [worn, isNew] = wornBy.emplace(dress, key);
        EXPECT_TRUE(isNew) << key << " dresses as " << worn->second << " does: " << dress;

        // The mirrored scene is the same drawing turned round, so it does not count as a sky of its own.
        std::string backdrop = theme["backdrop"].asString();
        ASSERT_TRUE(backdrop.starts_with("backdrops/" + theme["scenery"].asString() + "-")) << key << ": " << backdrop;
        EXPECT_TRUE(Texture::tryFind(backdrop + theme["palette"]["background"].asString()
            + theme["palette"]["accent"].asString() + theme["palette"]["frame"].asString()))
            << key << " has no backdrop " << backdrop;
        if (backdrop.ends_with("-mirrored"))
            backdrop.resize(backdrop.size() - std::string_view("-mirrored").size());
        // A sky chosen or named holds only a light and an air that its scene suits, so nothing drifts in it that
        // belongs elsewhere, as bubbles under a cloudy sky did, and no sun stands in a night sky.
        const List<std::string> layers = split(backdrop.substr(std::string_view("backdrops/").size()), '-');
        const Backdrop::Choices suited = Backdrop::choicesOf(theme["scenery"].asString());
        ASSERT_EQ(layers.count(), 4) << key << ": " << backdrop;
        EXPECT_TRUE(suited.lights.contains(layers[2]) && suited.airs.contains(layers[3]))
            << key << "'s sky holds what its scene does not suit: " << backdrop;
        EXPECT_FALSE(layers[1] == "night" && layers[2] == "sun") << key << " has a sun in a night sky: " << backdrop;
        const auto [shown, isOwn] = backdropOf.emplace(backdrop, key);
        EXPECT_TRUE(isOwn) << key << " stands before the sky of " << shown->second << ": " << backdrop;
    }
}

// Each layer of a look is drawn: a look that differs from another in only its sky, its light, its air or its turn
// paints other pixels, and a name that the painter does not know finds no picture.
TEST_F(SceneryTest, EachLayerOfABackdropChangesItsPicture)
{
    const std::string colours = "#5c3a1a#7ec850#d7a14b";
    const auto picture = [&](const std::string& name) {
        const Shared<Texture> texture = Texture::tryFind(name + colours);
        EXPECT_TRUE(texture) << name;
        return texture ? texture->image() : Image();
    };
    const Image plain = picture("backdrops/hills-glow-sun-clouds");
    ASSERT_EQ(plain.width(), 960);
    for (const std::string other : {"backdrops/hills-dusk-sun-clouds", "backdrops/hills-glow-moon-clouds",
             "backdrops/hills-glow-sun-petals", "backdrops/hills-glow-sun-meteors",
             "backdrops/hills-glow-sun-clouds-mirrored", "backdrops/waves-glow-sun-clouds"}) {
        const Image changed = picture(other);
        ASSERT_EQ(changed.width(), plain.width()) << other;
        int differing = 0;
        for (int y = 0; y < plain.height(); y += 4) {
            for (int x = 0; x < plain.width(); x += 4)
                differing += plain.at(x, y) != changed.at(x, y);
        }
        EXPECT_GT(differing, plain.width() * plain.height() / 16 / 50) << other << " looks as the plain one does";
    }
    // Every scene stands under a sky, so the painter draws nothing that drifts under water.
    for (const std::string unknown :
        {"backdrops/hills-glow-sun", "backdrops/hills-noon-sun-clouds", "backdrops/hills-glow-sun-clouds-turned",
            "backdrops/nowhere-glow-sun-clouds", "backdrops/waves-glow-sun-bubbles"})
        EXPECT_FALSE(Texture::tryFind(unknown + colours)) << unknown;
}

// The stars are a scene of space, with a planet: lanterns, drawn as glowing jars, drifted about Comet Riders there.
// Shooting stars fall in their place, and a comet's title asks for them.
TEST_F(SceneryTest, NoLanternDriftsInSpace)
{
    int inSpace = 0;
    for (const std::string& key : Files::folderNames(Resources::folder() + "/machines")) {
        const DataNode theme = SymbolFrame::themed(Resources::data("machines/" + key + "/machine")->get("theme"), key);
        if (theme["scenery"].asString() != "stars")
            continue;
        ++inSpace;
        EXPECT_FALSE((theme["backdrop"].asString().find("-lanterns") != std::string::npos))
            << key << ": " << theme["backdrop"].asString();
    }
    EXPECT_GT(inSpace, 10);
    const DataNode comets = SymbolFrame::themed(Resources::data("machines/gen12/machine")->get("theme"), "gen12");
    EXPECT_TRUE(comets["backdrop"].asString().find("-meteors") != std::string::npos) << comets["backdrop"].asString();
}

// A title's words choose its sky, light and air among the looks of its scene, and neighbours in the lobby that ask for
// nothing differ in every layer.
TEST_F(SceneryTest, ATitleAsksForItsSkyAndNeighboursDifferInEveryLayer)
{
    const Backdrop::Look night = Backdrop::askedBy(DataNode::object({{"title", "Midnight Reef"}}));
    int best = 0;
    for (int look = 0; look < Backdrop::looks("waves"); ++look) {
        if (Backdrop::fitOf(night, Backdrop::choicesOf("waves"), look) == 3) {
            const Backdrop::Look asked = Backdrop::lookAt("waves", look);
            EXPECT_EQ(asked.sky + " " + asked.light + " " + asked.air, "night moon birds");
            ++best;
        }
    }
    EXPECT_EQ(best, 1);
    for (const std::string& scene : Scenery::scenes()) {
        std::set<std::string> names;
        for (int look = 0; look < Backdrop::looks(scene); ++look)
            names.insert(Backdrop::nameOf(scene, look, false));
        EXPECT_EQ(static_cast<int>(names.size()), Backdrop::looks(scene)) << "Some looks of " << scene << " repeat.";
        for (int look = 0; look + 1 < Backdrop::looks(scene); ++look) {
            const Backdrop::Look one = Backdrop::lookAt(scene, look), next = Backdrop::lookAt(scene, look + 1);
            EXPECT_TRUE(one.sky != next.sky && one.light != next.light && one.air != next.air) << scene << " " << look;
        }
    }
}

TEST_F(SceneryTest, ANamedRimAndFaceStayAndAMachineNotYetInTheLobbyIsDressedByItsKey)
{
    DataNode theme = DataNode::object({{"title", "Coral Treasure"}, {"rim", "bolts"}, {"title_font", "serif"}});
    const DataNode named = SymbolFrame::themed(theme, "later01");
    EXPECT_EQ(named["rim"].asString(), "bolts");
    EXPECT_EQ(named["title_font"].asString(), "serif");
    const DataNode bare = SymbolFrame::themed(DataNode::object({{"title", "Coral Treasure"}}), "later01");
    EXPECT_TRUE(CabinetLook::rims().contains(bare["rim"].asString()));
    EXPECT_EQ(bare["rim"], SymbolFrame::themed(DataNode::object({{"title", "Coral Treasure"}}), "later01")["rim"]);
}

} // namespace
} // namespace casino
