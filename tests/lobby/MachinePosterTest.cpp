#include "lobby/art/MachinePoster.h"

#include "media/art/SymbolFrame.h"
#include "platform/base/DataNode.h"
#include "platform/base/Files.h"
#include "platform/render/Texture.h"
#include "platform/storage/Resources.h"
#include "tests/support/SceneTest.h"

namespace casino {
namespace {

using MachinePosterTest = SceneTest;

// A lobby paints a poster for every tile; the backdrops they are painted on must not stay in memory beside them.
TEST_F(MachinePosterTest, APosterKeepsNoCopyOfTheBackdropItIsPaintedOn)
{
    const List<std::string> keys = Files::folderNames(Resources::folder() + "/machines");
    ASSERT_FALSE(keys.empty());
    const std::string& key = keys.front();
    const DataNode theme = SymbolFrame::themed(Resources::data("machines/" + key + "/machine")->get("theme"), key);
    const std::string backdropName = "art/poster" + theme["palette"]["background"].asString("#3b1678")
        + theme["palette"]["accent"].asString("#ff4fa3");

    for (const std::string& poster : {"Images/loading_screen/jxt_game_icons/" + key, "Images/lobby_options/" + key}) {
        const Shared<Texture> painted = Texture::find(poster);
        const Image& picture = painted->image();
        EXPECT_EQ(picture.size(), painted->size()) << poster;
        const Shared<Texture> backdrop = Texture::tryFind(backdropName);
        ASSERT_TRUE(backdrop) << backdropName;
        EXPECT_FALSE(backdrop->hasPixels()) << poster << " left the pixels of " << backdropName;
    }
}

} // namespace
} // namespace casino
