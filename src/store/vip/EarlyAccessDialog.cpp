/*
 * Shows the dialog for the machine held in LobbyGame::vipEarlyAccessGame and records that the
 * player has seen it. showDialog refuses to open without such a machine, then hands over to
 * Dialog, which downloads the background first. The base init does the bookkeeping, and the two
 * variants add their own pictures and call it as part of their init. The machine is read afresh
 * from the static at each step and not kept in the dialog, so each use checks it for null.
 */
#include "store/vip/EarlyAccessDialog.h"

#include "app/GameState.h"
#include "app/player/SlotsPlayer.h"
#include "core/collections/Dict.h"
#include "core/scene/SafeSet.h"
#include "dialogs/Dialog.h"
#include "features/friends/FacebookFriendInfo.h"
#include "features/promotions/DoSomething.h"
#include "features/promotions/MOTDFramework.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyOption.h"
#include "lobby/options/LobbyOptionButtonVIP.h"
#include "platform/render/Renderer.h"
#include "platform/storage/Settings.h"
#include "platform/templates/Description.h"
#include "platform/widgets/TextureWidget.h"
#include "sdk/analytics/StatsManager.h"
#include "store/vip/VIPNewIcon.h"

namespace casino {

REGISTER_COMPONENT(EarlyAccessDialog, DialogBase);
REGISTER_COMPONENT(EarlyAccessDialogMVL, EarlyAccessDialog);
REGISTER_COMPONENT(EarlyAccessDialogJXT, EarlyAccessDialog);

namespace {

// Logs nothing when no machine is set, since the count is filed under the machine's keyName.
void countEarlyAccess(const std::string& genus)
{
    if (const Shared<LobbyGame> game = LobbyGame::vipEarlyAccessGame)
        StatsManager::Instance()->LogCount("dialog", "new_game_early", "", "", game->keyName, genus);
}

} // namespace

void EarlyAccessDialog::describe(Description<EarlyAccessDialog>& type)
{
    type.method("clickClose", &EarlyAccessDialog::clickClose).method("clickVIPRoom", &EarlyAccessDialog::clickVIPRoom);
}

void EarlyAccessDialog::showDialog(const std::string& motdKey)
{
    if (!LobbyGame::vipEarlyAccessGame) {
        logWarning("EarlyAccessDialog::showDialog - No early access game defined! Not showing the dialog");
        return;
    }
    const Shared<Dict> args = Dict::create(D::IS_LOBBY_ONLY_DIALOG, GameState::isMainLobby(), D::MOTD_KEY, motdKey);
    Dialog::instance()->showDialogAfterDownloadingTextures(TYPE_KEY, BACKGROUND_PATH, args, false, false);
}

void EarlyAccessDialog::init()
{
    MOTDFramework::markMotdSeen(dialogArgs);
    // The machine is looked up again because the texture download lies between showDialog and this
    // point. Its key is saved at once, so the record does not depend on how the dialog is closed.
    if (const Shared<LobbyGame> game = LobbyGame::vipEarlyAccessGame) {
        Settings::setString(RECENT_KEY_SETTING, game->keyName);
        Settings::save();
    }
    countEarlyAccess("view");
}

// The close count is made here because neither click handler logs anything itself.
void EarlyAccessDialog::close()
{
    countEarlyAccess("close");
}

void EarlyAccessDialog::clickClose()
{
    Dialog::close();
}

// The dialog is told to close before the action that leads to the VIP room is started.
void EarlyAccessDialog::clickVIPRoom()
{
    Dialog::close();
    DoSomething::now("vip_room");
}

void EarlyAccessDialogMVL::describe(Description<EarlyAccessDialogMVL>& type)
{
    type.field("playerBox", &EarlyAccessDialogMVL::playerBox)
        .field("vipIcon", &EarlyAccessDialogMVL::vipIcon)
        .field("gameTexture", &EarlyAccessDialogMVL::gameTexture);
}

void EarlyAccessDialogMVL::init()
{
    // The box is optional in the layout, and without it the rest of the dialog is still filled.
    if (playerBox)
        playerBox->setMember(SlotsPlayer::instance()->socialMember);
    SafeSet::vipIconLevel(vipIcon, SlotsPlayer::instance()->vipNewLevel);
    downloadedTextureToUITexture(gameTexture, 0);
    // The base init must still run, or the message would not be marked seen, the key not saved and
    // the view not counted.
    EarlyAccessDialog::init();
}

void EarlyAccessDialogJXT::describe(Description<EarlyAccessDialogJXT>& type)
{
    type.field("backgroundRenderer", &EarlyAccessDialogJXT::backgroundRenderer)
        .field("cabinet", &EarlyAccessDialogJXT::cabinet);
}

void EarlyAccessDialogJXT::init()
{
    EarlyAccessDialog::init();
    // Index 0 is the only texture, as showDialog asks for a single path.
    downloadedTextureToRenderer(backgroundRenderer, 0);
    // The cabinet is set up by a routine, so it may be finished only after init has returned. Both
    // the widget and the machine are needed for it.
    if (cabinet && LobbyGame::vipEarlyAccessGame)
        startRoutine(LobbyOption::setupStandaloneCabinet(cabinet, LobbyGame::vipEarlyAccessGame));
}

} // namespace casino
