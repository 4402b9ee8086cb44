#include "dialogs/GenericDialog.h"
#include "media/art/SymbolArt.h"
#include "media/art/SymbolFrame.h"
#include "platform/base/DataNode.h"
#include "platform/base/Strings.h"
#include "platform/render/Texture.h"
#include "platform/scene/Copier.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Resources.h"
#include "platform/text/InlinePictures.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Label.h"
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

// A label names a symbol by its emoji as a rich text does: Moon Pie Bakery's board of what the pies pay showed the
// stock strawberry beside the dipped one that its reels paint.
TEST_F(DrawnSymbolWordsTest, AMachinesLabelsShowTheDrawingsOfTheSymbolsTheyName)
{
    startToLobby();
    openMachine("moon01");
    waitUntilIdle();
    // The face shows only while the pies are counted.
    const Ref<SceneObject> faces = find("Feature Board/Stage/Panel/Faces");
    ASSERT_TRUE(faces);
    const Ref<SceneObject> face = faces->find("M3");
    ASSERT_TRUE(face);
    const Ref<Label> label = face->component<Label>();
    ASSERT_TRUE(label && label->text() == "\U0001F353") << (label ? label->text() : "no label");
    ASSERT_TRUE(label->inlinePictures()) << "The board keeps the stock strawberry.";
    const Shared<Texture> picture = label->inlinePictures()->pictureOf("\U0001F353", 150);
    ASSERT_TRUE(picture);
    EXPECT_TRUE(containsText(picture->name, "art/moon01/symbols/dipped_berry")) << picture->name;
}

/// The drawing that the text shows for Jungle Vines' leaf, or an empty name where it shows the stock emoji.
std::string leafDrawnBy(const Ref<RichText>& text)
{
    if (!text || !text->inlinePictures())
        return {};
    const Shared<Texture> picture = text->inlinePictures()->pictureOf("\U0001F33F", 48);
    return picture ? picture->name : std::string();
}

Ref<GenericDialog> shownMessage()
{
    const auto shown = Scenes::findComponents<GenericDialog>();
    return shown.empty() ? nullptr : Ref<GenericDialog>(shown.front());
}

// A machine's words that reach the screen after its scenes are made show the same drawings: a text copied from a
// scene, as a banner is copied for each reel, and the words of a dialog over the machine, such as a message that the
// server sends, which name its symbols by their emoji as the scenes do.
TEST_F(DrawnSymbolWordsTest, AMachinesWordsCopiedOrShownInADialogLaterShowItsDrawingsToo)
{
    startToLobby();
    openMachine("vine01");
    waitUntilIdle();
    const Ref<SceneObject> banner = find("Vine/Art");
    ASSERT_TRUE(banner);
    const std::string drawn = leafDrawnBy(banner->componentsInChildren<RichText>(Include::Inactive).front());
    ASSERT_TRUE(containsText(drawn, "art/vine01/symbols/liana")) << drawn;

    const Ref<SceneObject> copy = instantiate(banner, banner->transform()->parent());
    const List<Ref<RichText>> copied = copy->componentsInChildren<RichText>(Include::Inactive);
    ASSERT_EQ(copied.size(), 1u);
    EXPECT_EQ(leafDrawnBy(copied.front()), drawn) << "The copy shows the stock leaf.";
    destroy(copy);

    GenericDialog::showDialog(
        Dict::create(D::TITLE, "\U0001F33F", D::MESSAGE, "Three \U0001F33F swing the vine!"), true);
    waitForDialog("generic");
    const Ref<GenericDialog> message = shownMessage();
    ASSERT_TRUE(message);
    EXPECT_EQ(leafDrawnBy(message->messageLabel), drawn) << "The message shows the stock leaf.";
    EXPECT_EQ(leafDrawnBy(message->titleLabel), drawn);
}

// In the lobby no machine's drawings stand for an emoji: the same message keeps the stock leaf.
TEST_F(DrawnSymbolWordsTest, ADialogInTheLobbyKeepsTheStockEmoji)
{
    startToLobby();
    GenericDialog::showDialog(Dict::create(D::TITLE, "Hi", D::MESSAGE, "Three \U0001F33F swing the vine!"), true);
    waitForDialog("generic");
    const Ref<GenericDialog> message = shownMessage();
    ASSERT_TRUE(message);
    EXPECT_FALSE(message->messageLabel->inlinePictures());
}

} // namespace
} // namespace casino
