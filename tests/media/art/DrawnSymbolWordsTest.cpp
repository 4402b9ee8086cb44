#include "media/art/SymbolArt.h"
#include "media/art/SymbolFrame.h"
#include "platform/base/DataNode.h"
#include "platform/base/Strings.h"
#include "platform/render/Texture.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Resources.h"
#include "platform/text/InlinePictures.h"
#include "platform/text/RichText.h"
#include "tests/support/GameTest.h"

namespace casino {
namespace {

using DrawnSymbolWordsTest = GameTest;

// Beside the pay table, a machine's own scenes name its symbols by their emoji too: Jungle Vines' swing banner showed
// two stock leaves where its reels draw the wild as a liana.
TEST_F(DrawnSymbolWordsTest, AMachinesSceneWordsShowTheDrawingsOfTheSymbolsTheyName)
{
    startToLobby();
    openMachine("vine01");
    waitUntilIdle();
    const Ref<SceneObject> banner = find("Vine/Art");
    ASSERT_TRUE(banner);
    const List<Ref<RichText>> texts = banner->componentsInChildren<RichText>(Include::Inactive);
    ASSERT_EQ(texts.size(), 1u);
    const Ref<RichText> text = texts.front();
    ASSERT_TRUE(containsText(text->text(), "\U0001F33F")) << text->text();

    const Shared<const DataNode> record = Resources::data("machines/vine01/machine");
    const std::string liana = SymbolArt::textureOf(SymbolFrame::themed(record->get("theme"), "vine01"), "WD");
    ASSERT_TRUE(containsText(liana, "art/vine01/symbols/liana")) << liana;
    // The banner shows only while the vine swings, so what it would draw is asked of the pictures it was given.
    ASSERT_TRUE(text->inlinePictures()) << "The banner keeps the stock leaves.";
    const Shared<Texture> picture = text->inlinePictures()->pictureOf("\U0001F33F", 48);
    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->name.starts_with(liana)) << picture->name;
}

} // namespace
} // namespace casino
