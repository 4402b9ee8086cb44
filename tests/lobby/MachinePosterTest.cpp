#include "lobby/art/MachinePoster.h"

#include "media/art/SymbolFrame.h"
#include "platform/base/DataNode.h"
#include "platform/base/Files.h"
#include "platform/render/Texture.h"
#include "platform/storage/Resources.h"
#include "tests/support/SceneTest.h"

#include <cstdlib>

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

// A lobby draws its posters smaller than their own size, and has them painted at the size it draws them at.
TEST_F(MachinePosterTest, APosterIsPaintedAtTheSizeItIsDrawnAt)
{
    const List<std::string> keys = Files::folderNames(Resources::folder() + "/machines");
    ASSERT_FALSE(keys.empty());
    const Shared<Texture> poster = Texture::find("Images/lobby_options/" + keys.front() + "_1X2_JXT");
    ASSERT_TRUE(poster->isScalable());
    const PixelSize half{poster->width() / 2, poster->height() / 2};
    const Image picture = poster->imageAt(half);
    ASSERT_EQ(picture.size(), half);
    // Laid out in proportion, it looks like the poster at its own size made smaller.
    const Image shrunk = poster->image().resized(half);
    double difference = 0;
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x)
            difference += std::abs(picture.at(x, y).g - shrunk.at(x, y).g);
    }
    EXPECT_LT(difference / (half.width * half.height), 8);
}

} // namespace
} // namespace casino
