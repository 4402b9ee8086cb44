/*
 * Presents an unlocked machine and unlocks it when the player collects. showDialog passes the
 * lobby option as a dialog argument and requests the machine's picture; init reads the option back
 * and keeps only the key name, which collectClicked uses later. An option without a machine still
 * gets as far as init, which marks the dialog to be closed after its fade-in.
 */
#include "features/levelup/GameUnlockRewardDialog.h"

#include "app/player/SlotsPlayer.h"
#include "dialogs/Dialog.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyOption.h"
#include "platform/base/Format.h"
#include "platform/render/Renderer.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"

namespace casino {

REGISTER_COMPONENT(GameUnlockRewardDialog, DialogBase);

void GameUnlockRewardDialog::describe(Description<GameUnlockRewardDialog>& type)
{
    type.field("gameRenderer", &GameUnlockRewardDialog::gameRenderer)
        .field("rewardLabel", &GameUnlockRewardDialog::rewardLabel)
        .method("collectClicked", &GameUnlockRewardDialog::collectClicked);
}

void GameUnlockRewardDialog::showDialog(const Shared<LobbyOption>& option)
{
    // Without a machine the path is empty, but the dialog is requested all the same.
    const std::string image = option && option->game ? option->game->lobbyImagePath("1X2") : std::string();
    Dialog::instance()->showDialogAfterDownloadingTextures(
        "reward_game_unlock_dialog", image, Dict::create(D::BONUS_GAME, option), false, false);
}

void GameUnlockRewardDialog::init()
{
    const Shared<LobbyOption> option = dialogArgs->valueOr(D::BONUS_GAME).valueOr(Shared<LobbyOption>());
    if (!option || !option->game) {
        logError("GameUnlockRewardDialog -- init -- lobbyOption was null, bailing.");
        // Only sets the flag here; onFadeInComplete does the closing, and gameKey stays empty.
        shouldClose = true;
        return;
    }
    gameKey = option->game->keyName;
    if (rewardLabel)
        rewardLabel->setText(formatText("You have unlocked \n{0}", option->game->name));
    downloadedTextureToRenderer(gameRenderer, 0);
}

void GameUnlockRewardDialog::onFadeInComplete()
{
    DialogBase::onFadeInComplete();
    if (shouldClose)
        Dialog::close(Ref<DialogBase>(this));
}

void GameUnlockRewardDialog::collectClicked()
{
    SlotsPlayer::unlockGame("", gameKey);
    Dialog::close(Ref<DialogBase>(this));
}

} // namespace casino
