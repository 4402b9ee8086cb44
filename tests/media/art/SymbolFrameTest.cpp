/*
 * Themes the machine records and small hand-written themes, then checks that no two machines share
 * a frame texture, that each texture can be found, and that a frame is chosen repeatably unless
 * the theme names one.
 */
#include "media/art/SymbolFrame.h"

#include "platform/base/DataNode.h"
#include "platform/base/Files.h"
#include "platform/render/Texture.h"
#include "platform/storage/Resources.h"
#include "tests/support/SceneTest.h"

#include <map>

namespace casino {
namespace {

using SymbolFrameTest = SceneTest;

// A player who moves from one machine to the next should see other symbols in another setting, never the same tiles.
TEST_F(SymbolFrameTest, EveryMachineFramesItsSymbolsInALookOfItsOwn)
{
    const List<std::string> shapes = SymbolFrame::shapes();
    ASSERT_GE(shapes.count(), 5);
    std::map<std::string, std::string> lookOwners;
    for (const std::string& key : Files::folderNames(Resources::folder() + "/machines")) {
        const DataNode theme = SymbolFrame::themed(Resources::data("machines/" + key + "/machine")->get("theme"), key);
        EXPECT_TRUE(shapes.contains(theme["symbol_frame"].asString())) << key;
        for (const bool isMajor : {true, false}) {
            const std::string texture = SymbolFrame::textureOf(theme, isMajor);
            EXPECT_TRUE(Texture::tryFind(texture)) << key << " has no frame " << texture;
            // An existing entry keeps its first owner, so a machine may use one texture for both
            // majors and lows, while a second machine arriving at that texture fails.
            const auto [owner, isNew] = lookOwners.try_emplace(texture, key);
            EXPECT_TRUE(isNew || owner->second == key) << key << " frames its symbols as " << owner->second << " does";
        }
    }
}

TEST_F(SymbolFrameTest, AThemeWithoutAFrameGetsOneByItsKeyAndKeepsANamedOne)
{
    const DataNode bare = DataNode::parse(R"({"palette": {"background": "#102030", "frame": "#405060"}})");
    const DataNode once = SymbolFrame::themed(bare, "later01");
    // Only repeatability is checked here, so a new shape in the list may change which one this key
    // gets.
    EXPECT_EQ(once["symbol_frame"], SymbolFrame::themed(bare, "later01")["symbol_frame"]);
    EXPECT_TRUE(SymbolFrame::shapes().contains(once["symbol_frame"].asString()));

    DataNode named = bare;
    named["symbol_frame"] = "gem";
    EXPECT_EQ(SymbolFrame::themed(named, "later01")["symbol_frame"].asString(), "gem");
    // The name joins shape, background and frame colour, read here from a theme that has not
    // passed through themed.
    EXPECT_EQ(SymbolFrame::textureOf(named, false), "art/frames/gem#102030#405060");
}

} // namespace
} // namespace casino
