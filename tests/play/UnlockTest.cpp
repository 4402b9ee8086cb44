#include "app/GameState.h"
#include "app/loading/Loading.h"
#include "features/unlocks/GameUnlockedDialog.h"
#include "features/unlocks/GameUnlockedSimpleDialog.h"
#include "features/unlocks/PreviewExpiredDialog.h"
#include "lobby/data/LobbyGame.h"
#include "platform/base/DataNode.h"
#include "tests/support/DialogSamples.h"

namespace casino {

namespace {

using UnlockTest = GameTest;

TEST_F(UnlockTest, PlayOnTheAnnouncementOpensTheMachine)
{
    startToLobby();
    openMachine("orchard01");
    GameUnlockedDialog::showDialog(LobbyGame::find("reef01"), LobbyGame::find("manor01"));
    waitFor("the button", [] { return isShown("Sizer/Share"); });
    screenshot("game_unlocked.png");
    tap("Sizer/Share");
    waitFor("the new machine", [] { return GameState::gameKey() == "reef01" && !Loading::isLoading(); });
}

TEST_F(UnlockTest, AnExpiredPreviewLeadsBackToTheLobby)
{
    startToLobby();
    openMachine("manor01");
    server.raise("game_locked", DataNode::object());
    exchangeBatch();
    waitForText("Reach level 8");
    seconds(1);
    tap("Sizer/Lobby");
    reachLobby();
    EXPECT_FALSE(GameState::game());
}

} // namespace

REGISTER_DIALOG_SAMPLE("locked_game", [](GameTest&) { LobbyGame::find("manor01")->tryLaunch(); });

REGISTER_DIALOG_SAMPLE("preview_expired", [](GameTest& game) {
    game.openMachine("manor01");
    PreviewExpiredDialog::showDialog();
});

REGISTER_DIALOG_SAMPLE(
    "game_unlocked", [](GameTest&) { GameUnlockedDialog::showDialog(LobbyGame::find("reef01"), nullptr); });

REGISTER_DIALOG_SAMPLE("game_unlocked_simple_zizu",
    [](GameTest&) { GameUnlockedSimpleDialog::showDialog(LobbyGame::find("reef01"), "ZIZU"); });

} // namespace casino
