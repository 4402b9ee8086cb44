/*
 * Tells the player that access to the current game has run out and leads them back to the lobby.
 * The game isn't passed as an argument: showDialog(), init() and onFadeInComplete() each ask
 * GameState for it. Both buttons and the back button end in returnToLobby(), which closes the
 * dialog and then either resets the game or queues the trip.
 */
#include "features/unlocks/PreviewExpiredDialog.h"

#include "app/GameState.h"
#include "app/Glb.h"
#include "app/native/AndroidUtil.h"
#include "app/player/SlotsPlayer.h"
#include "core/text/CommonText.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "lobby/LobbyLoader.h"
#include "lobby/MainLobby.h"
#include "lobby/data/LobbyGame.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/base/Log.h"
#include "platform/render/Renderer.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "sdk/analytics/Crittercism.h"

namespace casino {

REGISTER_COMPONENT(PreviewExpiredDialog, DialogBase);

void PreviewExpiredDialog::describe(Description<PreviewExpiredDialog>& type)
{
    type.method("lobbyClicked", &PreviewExpiredDialog::lobbyClicked)
        .method("closeClicked", &PreviewExpiredDialog::closeClicked)
        .field("subTitle", &PreviewExpiredDialog::subTitle)
        .field("description", &PreviewExpiredDialog::description)
        .field("levelLabel", &PreviewExpiredDialog::levelLabel)
        .field("gameTexture", &PreviewExpiredDialog::gameTexture);
}

void PreviewExpiredDialog::showDialog()
{
    if (const Shared<LobbyGame> game = GameState::game())
        Dialog::instance()->showDialogAfterDownloadingTextures("preview_expired", game->lobbyImagePath());
}

void PreviewExpiredDialog::init()
{
    if (const Shared<LobbyGame> game = GameState::game()) {
        Crittercism::LeaveBreadcrumb("PreviewExpiredDialog showing for game " + game->keyName);
        // Tells the two causes apart: the title speaks of the end of unlocking all games if that
        // was on earlier and is off now. In other cases a single game's preview has expired.
        const bool hasUnlockAllEnded = MainLobby::wasUnlockAllGames && !SlotsPlayer::instance()->isUnlockAllGames();
        subTitle->setText(Localize::text(hasUnlockAllEnded ? "unlock_all_games_expired" : "preview_expired"));
        description->setText(Localize::text("reach_level_{0}_to_unlock_game", game->unlockLevel()));
        // levelText() is virtual, so a subclass can word the label differently while the sentence
        // above stays the same.
        levelLabel->setText(levelText(CommonText::formatNumber(game->unlockLevel())));
        downloadedTextureToRenderer(gameTexture, 0);
    } else {
        logError("PreviewExpiredDialog: We shouldn't be showing this dialog without a game on the stack.");
    }
    Audio::play("minimenuopen0");
}

void PreviewExpiredDialog::onFadeInComplete()
{
    DialogBase::onFadeInComplete();
    // Closes directly rather than through returnToLobby(), so a dialog without a game neither
    // resets anything nor queues a trip to the lobby.
    if (!GameState::game())
        Dialog::close();
}

void PreviewExpiredDialog::update()
{
    AndroidUtil::checkBackButton(GenericDelegate{this, &PreviewExpiredDialog::closeClicked});
}

void PreviewExpiredDialog::returnToLobby()
{
    Dialog::close();
    // After a period with all games unlocked the whole game is reset; otherwise the return is
    // queued on the to-do list.
    if (MainLobby::wasUnlockAllGames)
        Glb::resetGame("Unlock all games expired.");
    else
        ToDoList::addFunction(&LobbyLoader::returnToLobbyAfterDialogCloses);
}

} // namespace casino
