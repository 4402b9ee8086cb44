/*
 * Fills the dialog that announces a new machine of the VIP room. showDialog opens it by TYPE_KEY
 * with the caller's arguments, and init later reads the message data and the machine back out of
 * dialogArgs. Both must be there before anything is drawn or marked as seen; otherwise init logs
 * and closes the dialog. The two click handlers are bound by name in describe, and both close the
 * dialog, one of them going on to the VIP room.
 */
#include "store/vip/VIPNewGameDialog.h"

#include "core/collections/Dict.h"
#include "core/scene/SafeSet.h"
#include "dialogs/Dialog.h"
#include "features/promotions/DoSomething.h"
#include "features/promotions/MOTDDialogData.h"
#include "features/promotions/MOTDFramework.h"
#include "lobby/data/LoLa.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyOption.h"
#include "lobby/options/LobbyOptionButtonVIP.h"
#include "media/text/Localize.h"
#include "platform/render/Renderer.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "store/vip/VIPLevel.h"

namespace casino {

REGISTER_COMPONENT(VIPNewGameDialog, DialogBase);

void VIPNewGameDialog::describe(Description<VIPNewGameDialog>& type)
{
    type.field("backgroundRenderer", &VIPNewGameDialog::backgroundRenderer)
        .field("messageLabel", &VIPNewGameDialog::messageLabel)
        .field("gameDescriptionLabel", &VIPNewGameDialog::gameDescriptionLabel)
        .field("cabinet", &VIPNewGameDialog::cabinet)
        .method("clickClose", &VIPNewGameDialog::clickClose)
        .method("clickVIPRoom", &VIPNewGameDialog::clickVIPRoom);
}

void VIPNewGameDialog::showDialog(const Shared<Dict>& args)
{
    Dialog::instance()->showDialogAfterDownloadingTextures(TYPE_KEY, BACKGROUND_PATH, args, false, false);
}

void VIPNewGameDialog::init()
{
    // An absent entry ends as a null pointer, which the check below turns into an early close.
    const auto data = dialogArgs->valueOr(D::DATA).valueOr(Shared<MOTDDialogData>());
    if (!data) {
        logError("MotD dialog data is null.");
        return Dialog::close(this);
    }
    const auto game = dialogArgs->valueOr(D::GAME_KEY).valueOr(Shared<LobbyGame>());
    if (!game) {
        logWarning("VIPNewGameDialog game is null");
        return Dialog::close(this);
    }

    // Stays below both guards, since it needs a real game and a dialog that closes early must not
    // use up the announcement.
    LoLa::markNewGameSeen(game);
    if (cabinet)
        startRoutine(LobbyOption::setupStandaloneCabinet(cabinet, game));
    // A game without a level is still announced: the message label keeps the text it had and the
    // rest is filled as usual.
    if (game->vipLevel)
        SafeSet::labelText(messageLabel, Localize::text("vip_new_game_dialog_{0}", game->vipLevel->name));
    else
        logWarning("VIPNewGameDialog: game does not have vipLevel data.");
    SafeSet::labelText(gameDescriptionLabel, Localize::text(data->locBodyText));
    downloadedTextureToRenderer(backgroundRenderer, 0);
    MOTDFramework::markMotdSeen(dialogArgs);
}

void VIPNewGameDialog::clickClose()
{
    Dialog::close();
}

void VIPNewGameDialog::clickVIPRoom()
{
    Dialog::close();
    DoSomething::now("vip_room");
}

} // namespace casino
