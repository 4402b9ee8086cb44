/*
 * Shows the double free spins notice for a known machine, for an unknown one and in its MVL form,
 * and checks what each puts on screen. The JXT notice is opened through its own showDialog, while
 * the MVL one is queued by hand under a dialog type built in the test. The parts of a notice are
 * read through the typed reference that current() gives, so each test first waits for the dialog
 * to be up.
 */
#include "store/vip/DoubleFreeSpinsMOTD.h"
#include "core/data/CustomPlayerData.h"
#include "core/json/JSON.h"
#include "dialogs/Dialog.h"
#include "dialogs/DialogType.h"
#include "dialogs/ToDoList.h"
#include "features/promotions/motd/MOTDKinds.h"
#include "lobby/options/LobbyOptionButtonActive.h"
#include "platform/scene/SceneObject.h"
#include "platform/text/RichText.h"
#include "store/vip/VIPLobby.h"
#include "tests/support/GameTest.h"

namespace casino {
namespace {

class DoubleFreeSpinsMOTDTest : public GameTest {
public:
    template <typename T>
    static Ref<T> current()
    {
        // The cast gives an empty reference when the open dialog is of another class, which is how
        // the tests tell the JXT notice from the MVL one.
        return Dialog::instance()->currentDialog.as<T>();
    }
};

TEST_F(DoubleFreeSpinsMOTDTest, TheJXTNoticeShowsTheMachinesCabinetAndLeadsToTheRoom)
{
    startToLobby();
    closeDialogs();
    DoubleFreeSpinsMOTD::showDialog("viking01", "");
    waitForDialog(DoubleFreeSpinsMOTD::DIALOG_KEY);
    const auto notice = current<DoubleFreeSpinsMOTDJXT>();
    ASSERT_TRUE(notice);
    EXPECT_TRUE(notice->dialogArgs->getWithDefault<bool>(D::IS_LOBBY_ONLY_DIALOG, false));
    EXPECT_EQ(notice->description->text(), "VIP members get twice the free spins on Viking Voyage!");
    EXPECT_TRUE(notice->centerGameRenderer->sceneObject()->isActiveSelf());
    // The player's data holds the last notice seen as a number, so the machine's key is compared
    // by its hash.
    EXPECT_EQ(CustomPlayerData::getInt(DoubleFreeSpinsMOTD::LAST_SEEN_FIELD),
        MOTDDialogDataDoubleFreeSpins::keyHash("viking01"));
    seconds(1);
    screenshot("vip/double_free_spins.png");
    tap("Sizer/Visit");
    waitFor("the VIP room", [] { return static_cast<bool>(VIPLobby::instance()); });
}

TEST_F(DoubleFreeSpinsMOTDTest, AnUnknownMachineShowsNeitherCabinetNorTextAndTheMVLNoticeBuilds)
{
    startToLobby();
    closeDialogs();
    // The notice still opens for a key that matches no machine; it hides the cabinet and the text
    // instead of showing them empty.
    DoubleFreeSpinsMOTD::showDialog("no_such_machine", "");
    waitForDialog(DoubleFreeSpinsMOTD::DIALOG_KEY);
    const auto notice = current<DoubleFreeSpinsMOTDJXT>();
    EXPECT_FALSE(notice->centerGameRenderer->sceneObject()->isActiveSelf());
    EXPECT_FALSE(notice->description->sceneObject()->isActiveSelf());
    tap("Sizer/Close");
    waitFor("the notice to close", [] { return !Dialog::isShowing(); });

    const std::string name = "VIP/Double Free Spins MVL";
    // One name serves as both the key and the template, so the key queued below leads to the MVL
    // layout. The row is held until the test ends.
    const auto row = makeShared<DialogType>(
        JSON::parse(JSON::createJsonString("", JsonFields{{"key_name", name}, {"template", name}})));
    ToDoList::addDialog(name, Dict::create(D::GAME_KEY, std::string("viking01"), D::MOTD_KEY, std::string("")));
    waitForDialog(name);
    ASSERT_TRUE(current<DoubleFreeSpinsMOTDMVL>());
    screenshot("vip/double_free_spins_mvl.png");
    tap("Sizer/Close");
    waitFor("the MVL notice to close", [] { return !Dialog::isShowing(); });
}

} // namespace
} // namespace casino
