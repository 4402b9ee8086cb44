/*
 * Opens each listed dialog from the lobby, by its registered sample or else from its type with
 * empty arguments, waits until it stands still, then compares the screen bounds of its pictures
 * with those of the title's ribbon.
 */
#include "core/collections/Dict.h"
#include "dialogs/Dialog.h"
#include "dialogs/DialogType.h"
#include "dialogs/ToDoList.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/DialogSamples.h"
#include "tests/support/GameTest.h"
#include "ui/WidgetExt.h"

namespace casino {

namespace {

struct TitledDialog {
    std::string key;
    List<std::string> pictures;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the struct's namespace.
void PrintTo(const TitledDialog& shown, std::ostream* out)
{
    *out << shown.key;
}

/// A picture that a dialog lays over its window is drawn over the window's banner too, so it has to end below the
/// ribbon that carries the title.
class DialogTitleTest : public GameTest, public testing::WithParamInterface<TitledDialog> {};

TEST_P(DialogTitleTest, ThePicturesEndBelowTheTitle)
{
    const TitledDialog& shown = GetParam();
    startToLobby();
    closeDialogs();
    if (const DialogSample open = dialogSamples().valueOr(shown.key))
        open(*this);
    else
        ToDoList::addDialogAfterVipCheck(DialogType::find(shown.key), {}, Dict::create(), true, true);
    waitFor("the dialog", [&] { return Dialog::currentTypeKey() == shown.key && !Dialog::isAnimating(); });

    const Ref<SceneObject> dialog = Dialog::current()->sceneObject();
    // The ribbon's camera measures the pictures too, so that both bounds share one scale.
    const Ref<Camera> camera = WidgetExt::getObjectCamera(dialog->find("Sizer/Banner/Ribbon"));
    const Bounds ribbon = WidgetExt::screenBounds(camera, dialog->find("Sizer/Banner/Ribbon"), false);
    ASSERT_GT(ribbon.size.y, 0);
    for (const std::string& path : shown.pictures) {
        const Ref<SceneObject> picture = dialog->find(path);
        ASSERT_TRUE(picture) << path;
        // Screen y grows upwards here: with the ribbon's lower edge at 600, a picture's top at 602
        // passes and at 603 fails.
        EXPECT_LE(WidgetExt::screenBounds(camera, picture, false).max().y, ribbon.min().y + 2) << path;
    }
}

// The key becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Dialogs, DialogTitleTest,
    testing::Values(TitledDialog{"progressive_jackpot_win", {"Sizer/Background"}},
        TitledDialog{"mystery_gift",
            {"Sizer/Backdrop", "Sizer/Transition/Background", "Sizer/Game/Presents/Background",
                "Sizer/Game/Wheel/Background", "Sizer/Game/Scratch/Background"}}),
    [](const auto& info) { return info.param.key; });

} // namespace

} // namespace casino
