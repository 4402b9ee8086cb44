/*
 * Opens the VIP announcement dialogs from the lobby and checks what they show, where their visit
 * buttons lead and what they log when their machine is missing. The early-access and deluxe
 * dialogs take their machines from static fields of the lobby games, while the new-machine dialog
 * gets its own through arguments. A test that needs a machine to be absent therefore changes
 * either the shared fields or the argument dictionary before the dialog is asked for.
 */
#include <gmock/gmock.h>

#include "core/collections/Dict.h"
#include "dialogs/Dialog.h"
#include "features/promotions/MOTDDialogData.h"
#include "lobby/data/LobbyGame.h"
#include "platform/storage/Settings.h"
#include "platform/templates/Templates.h"
#include "store/vip/DeluxeGamesMOTD.h"
#include "store/vip/EarlyAccessDialog.h"
#include "store/vip/VIPLobby.h"
#include "store/vip/VIPNewGameDialog.h"
#include "tests/support/DialogSamples.h"
#include "tests/support/GameTest.h"
#include "tests/support/LogRecorder.h"

namespace casino {

namespace {

// Builds the arguments for the new-machine dialog, with the data object and its key name both
// passed along. The machine travels as the game object found by its key, not as the key itself.
Shared<Dict> newGameArgs(const std::string& gameKey)
{
    const auto data = makeShared<MOTDDialogData>();
    data->keyName = "new_vip_game";
    data->locBodyText = "vip_deluxe_games_message";
    return Dict::create(D::IS_LOBBY_ONLY_DIALOG, true, D::DATA, data, D::MOTD_KEY, data->keyName, D::GAME_KEY,
        LobbyGame::find(gameKey));
}

class VIPAnnouncementsTest : public GameTest {
public:
    void startQuietly()
    {
        startToLobby();
        closeDialogs();
    }
};

// The early-access dialog remembers its machine, so that the same machine is not announced twice, and its way to the
// room takes the player there.
TEST_F(VIPAnnouncementsTest, TheEarlyAccessDialogRemembersItsMachineAndLeadsToTheRoom)
{
    startQuietly();
    EarlyAccessDialog::showDialog("");
    waitForDialog("early_access");
    seconds(0.5);
    screenshot("vip/early_access.png");
    EXPECT_EQ(Settings::getString(EarlyAccessDialog::RECENT_KEY_SETTING), "orbit01");
    tap("Sizer/Visit");
    waitFor("the VIP room", [] { return static_cast<bool>(VIPLobby::instance()); });
}

TEST_F(VIPAnnouncementsTest, ANewVIPMachineNamesItsLevelAndWithoutItsDataTheDialogClosesItself)
{
    startQuietly();
    VIPNewGameDialog::showDialog(newGameArgs("viking01"));
    waitForDialog("vip_new_game");
    seconds(0.5);
    screenshot("vip/new_game.png");
    EXPECT_EQ(textOf("Sizer/Message"), "Now playing for Gold members and above!");
    tap("Sizer/Visit");
    waitFor("the VIP room", [] { return static_cast<bool>(VIPLobby::instance()); });

    // Recording starts after the first dialog is done, so the text checked below comes from the
    // second one.
    LogRecorder log;
    const Shared<Dict> noGame = newGameArgs("viking01");
    // The rest of the arguments stays valid, so the missing machine alone must make the dialog
    // close itself.
    noGame->remove(D::GAME_KEY);
    VIPNewGameDialog::showDialog(noGame);
    seconds(2);
    EXPECT_NE(Dialog::currentTypeKey(), "vip_new_game");
    EXPECT_THAT(log.take(), testing::HasSubstr("VIPNewGameDialog game is null"));
}

TEST_F(VIPAnnouncementsTest, WithoutDeluxeMachinesOrAnEarlyAccessMachineNothingIsAnnounced)
{
    startQuietly();
    LogRecorder log;
    LobbyGame::deluxeGames.clear();
    DeluxeGamesMOTD::showDialog("");
    // The machine is taken out just for this call and put back right after it, as the field is
    // shared static state.
    const Shared<LobbyGame> early = std::exchange(LobbyGame::vipEarlyAccessGame, nullptr);
    EarlyAccessDialog::showDialog("");
    LobbyGame::vipEarlyAccessGame = early;
    // Nothing can be waited for when no dialog is expected, so a second passes to give a wrongly
    // queued one time to appear.
    seconds(1);
    EXPECT_FALSE(Dialog::isShowing());
    const std::string logged = log.take();
    EXPECT_THAT(logged, testing::HasSubstr("No deluxe games found to show on the MOTD."));
    EXPECT_THAT(logged, testing::HasSubstr("No early access game defined"));
}

TEST_F(VIPAnnouncementsTest, TheMVLEarlyAccessTemplateBuildsItsDialog)
{
    startQuietly();
    // The template is built directly, without the dialog queue, so this checks that the component
    // is there and that its links to the player box, icon and texture are filled.
    const Ref<SceneObject> dialog = instantiate(Templates::load("Templates/Dialogs/VIP/Early Access MVL"));
    const auto mvl = dialog->component<EarlyAccessDialogMVL>();
    ASSERT_TRUE(mvl);
    EXPECT_TRUE(mvl->playerBox);
    EXPECT_TRUE(mvl->vipIcon);
    EXPECT_TRUE(mvl->gameTexture);
    destroy(dialog);
}

} // namespace

REGISTER_DIALOG_SAMPLE("vip_new_game", [](GameTest&) { VIPNewGameDialog::showDialog(newGameArgs("viking01")); });

} // namespace casino
