#include "core/json/JSON.h"
#include "dialogs/DialogType.h"
#include "dialogs/GenericDialog.h"
#include "dialogs/ToDoList.h"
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
// scene, as a banner is copied for each reel, and the words of a dialog of the machine's own, as its bonus's summary
// is. A dialog that is not the machine's, such as a message, keeps its stock emoji over the machine too, since its
// emoji are no symbols of it.
TEST_F(DrawnSymbolWordsTest, AMachinesWordsCopiedOrShownInItsDialogsLaterShowItsDrawingsToo)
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

    const auto words = [] { return Dict::create(D::TITLE, "\U0001F33F", D::MESSAGE, "Three \U0001F33F swing!"); };
    GenericDialog::showDialog(words(), true);
    waitForDialog("generic");
    ASSERT_TRUE(shownMessage());
    EXPECT_EQ(leafDrawnBy(shownMessage()->messageLabel), "") << "A message of the game's own is no machine's.";
    closeDialogs();

    // The same dialog as a type of the machine's words, as the bonus's summary and error are.
    ToDoList::addDialog(
        makeShared<DialogType>(
            JSON::parse(R"({"key_name": "vine_words", "template": "Generic Dialog", "shows_machine_words": true})")),
        words(), true);
    waitForDialog("vine_words");
    const Ref<GenericDialog> message = shownMessage();
    ASSERT_TRUE(message);
    EXPECT_EQ(leafDrawnBy(message->messageLabel), drawn) << "The machine's words show the stock leaf.";
    EXPECT_EQ(leafDrawnBy(message->titleLabel), drawn);
}

} // namespace
} // namespace casino
