#include "lobby/art/MachinePoster.h"

#include "media/art/SymbolArt.h"
#include "media/art/SymbolFrame.h"
#include "platform/base/DataNode.h"
#include "platform/base/Files.h"
#include "platform/render/Texture.h"
#include "platform/storage/Resources.h"
#include "tests/support/SceneTest.h"

#include <cmath>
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

// A poster leads with the machine's emblem and shows each picture once, even where a record gives one picture to a
// symbol and its variants (Marsh Embers' owl is both "M2" and "M2-TW").
TEST_F(MachinePosterTest, APosterShowsItsEmblemFirstAndEachPictureOnce)
{
    for (const std::string& key : Files::folderNames(Resources::folder() + "/machines")) {
        const DataNode record = Resources::data("machines/" + key + "/machine")->get("theme");
        const DataNode theme = SymbolFrame::themed(record, key);
        const List<std::string> shown = MachinePoster(record, key, {100, 160}).bestSymbols();
        ASSERT_FALSE(shown.empty()) << key;
        EXPECT_EQ(shown[0], SymbolArt::textureOf(theme, theme["emblem"].asString())) << key;
        for (int at = 0; at < shown.count(); ++at)
            EXPECT_FALSE(List<std::string>(shown.begin() + at + 1, shown.end()).contains(shown[at]))
                << key << " shows " << shown[at] << " twice";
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

// A machine that another of our apps unlocks shows a second picture on its tile, tall as the first and unlike it; a
// name with no machine in it is no poster.
TEST_F(MachinePosterTest, APromotedMachineHasASecondPictureOfItsOwn)
{
    const List<std::string> keys = Files::folderNames(Resources::folder() + "/machines");
    ASSERT_FALSE(keys.empty());
    const std::string folder = "Images/lobby_options/group/";
    const Shared<Texture> first = Texture::find(folder + keys.front() + "_1X2_JXT");
    for (const std::string& name : {folder + "pqn_game_unlock_" + keys.front() + "_2_1X2.jpg",
             folder + "pqn_game_unlock_" + keys.front() + "_2_1X2"}) {
        const Shared<Texture> second = Texture::find(name);
        ASSERT_TRUE(second) << name;
        EXPECT_EQ(second->size(), first->size()) << name;
        double difference = 0;
        const Image& a = first->image();
        const Image& b = second->image();
        for (int y = 0; y < a.size().height; ++y) {
            for (int x = 0; x < a.size().width; ++x)
                difference += std::abs(a.at(x, y).r - b.at(x, y).r) + std::abs(a.at(x, y).b - b.at(x, y).b);
        }
        EXPECT_GT(difference / (a.size().width * a.size().height), 8) << name;
    }
    EXPECT_FALSE(MachinePoster::find(folder + "pqn_game_unlock_nosuchmachine_2_1X2.jpg"));
    EXPECT_FALSE(MachinePoster::find(folder + "pqn_game_unlock_" + keys.front() + "_3_1X2.jpg"));
}

// The second picture of a promoted machine shows the house's drawn open padlock, where a stock one stood: each pixel
// that the drawing covers whole is the drawing's own.
TEST_F(MachinePosterTest, APromotedMachinesSecondPictureShowsTheHousesOpenPadlock)
{
    const std::string key = Files::folderNames(Resources::folder() + "/machines").front();
    const Shared<Texture> poster = Texture::find("Images/lobby_options/group/pqn_game_unlock_" + key + "_2_1X2");
    ASSERT_TRUE(poster);
    const Image& painted = poster->image();
    const int side = static_cast<int>(std::lround(0.39 * painted.size().height));
    const Image padlock = Texture::find("art/charms/open_padlock")->imageAt({side, side});
    const int left = static_cast<int>(std::lround(0.5 * painted.size().width)) - side / 2;
    const int top = static_cast<int>(std::lround(0.52 * painted.size().height)) - side / 2;
    int covered = 0;
    double difference = 0;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const Pixel drawn = padlock.at(x, y);
            if (drawn.a < 255)
                continue;
            const Pixel shown = painted.at(left + x, top + y);
            difference += std::abs(drawn.r - shown.r) + std::abs(drawn.g - shown.g) + std::abs(drawn.b - shown.b);
            ++covered;
        }
    }
    ASSERT_GT(covered, side * side / 5);
    EXPECT_LT(difference / covered, 6);
}

} // namespace
} // namespace casino
