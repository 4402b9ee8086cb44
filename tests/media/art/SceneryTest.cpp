#include "media/art/Scenery.h"

#include "media/art/CabinetLook.h"
#include "media/art/SymbolFrame.h"
#include "platform/base/DataNode.h"
#include "platform/base/Files.h"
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
    EXPECT_EQ(sceneOf("Nothing Known Here"), sceneOf("Nothing Known Here"))
        << "The key picks the same scene each time.";
}

// Two machines of one scene differ in the dress round their reels: the symbol frame, the rim, the title's face or its
// tint, where before the machines of a scene with one frame were alike but for a shade of their colours.
TEST_F(SceneryTest, NoTwoMachinesDressAlike)
{
    const List<std::string> rims = CabinetLook::rims();
    std::map<std::string, std::string> wornBy;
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
