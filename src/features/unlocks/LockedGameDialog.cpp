/*
 * Explains why a game can't be opened yet, by VIP level, by player level or by a challenge.
 * showDialog() passes the game as a dialog argument and init() fills the texts from it through
 * showGame(). If no game arrived, the dialog still opens, and onFadeInComplete() closes it.
 */
#include "features/unlocks/LockedGameDialog.h"

#include "app/native/AndroidUtil.h"
#include "core/collections/Dict.h"
#include "core/scene/SafeSet.h"
#include "core/text/CommonText.h"
#include "dialogs/Dialog.h"
#include "lobby/data/LobbyGame.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/base/Log.h"
#include "platform/render/Renderer.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "store/vip/VIPLevel.h"

namespace casino {

REGISTER_COMPONENT(LockedGameDialog, DialogBase);

void LockedGameDialog::describe(Description<LockedGameDialog>& type)
{
    type.method("okClicked", &LockedGameDialog::okClicked)
        .method("closeClicked", &LockedGameDialog::closeClicked)
        .field("subhead", &LockedGameDialog::subhead)
        .field("gameName", &LockedGameDialog::gameName)
        .field("gameFeatures", &LockedGameDialog::gameFeatures)
        .field("levelLabel", &LockedGameDialog::levelLabel)
        .field("gameRenderer", &LockedGameDialog::gameRenderer)
        .field("levelBasedMessage", &LockedGameDialog::levelBasedMessage)
        .field("challengeBasedMessage", &LockedGameDialog::challengeBasedMessage);
}

void LockedGameDialog::showDialog(const Shared<LobbyGame>& game)
{
    Dialog::instance()->showDialogAfterDownloadingTextures(
        "locked_game", game->lobbyImagePath(), Dict::create(D::GAME_KEY, game));
}

void LockedGameDialog::init()
{
    if (dialogArgs)
        game = dialogArgs->valueOr(D::GAME_KEY).valueOr(Shared<LobbyGame>());
    // showGame() and isChallengeBasedUnlock() read the game without a check, so this test must
    // come before either is called. The closing for a missing game is left to onFadeInComplete().
    if (game)
        showGame();
    else
        logError("LockedGame dialog: No game provided.");
    Audio::play("minimenuopen0");
}

void LockedGameDialog::onFadeInComplete()
{
    DialogBase::onFadeInComplete();
    if (!game)
        closeClicked();
}

bool LockedGameDialog::isChallengeBasedUnlock() const
{
    return game->isVOZGame;
}

void LockedGameDialog::closeClicked()
{
    Dialog::close();
}

void LockedGameDialog::update()
{
    AndroidUtil::checkBackButton(GenericDelegate{this, &LockedGameDialog::closeClicked});
}

void LockedGameDialog::showGame()
{
    // Exactly one of the two messages is switched on. A VIP game counts as level based here unless
    // it is also a VOZ game.
    SafeSet::sceneObjectActive(levelBasedMessage, !isChallengeBasedUnlock());
    SafeSet::sceneObjectActive(challengeBasedMessage, isChallengeBasedUnlock());
    if (game->isVIPGame()) {
        // A machine of the VIP room opens with the VIP level, whatever the player's level: the message names that,
        // and the level pill, which would name a level the player may already have, stays hidden.
        subhead->setText(Localize::text("reach_vip_{0}_to_unlock_game", game->vipLevel->name));
        if (levelLabel && levelLabel->transform()->parent())
            SafeSet::sceneObjectActive(levelLabel->transform()->parent()->sceneObject(), false);
    } else if (!isChallengeBasedUnlock()) {
        // The level goes into the sentence as a number and onto the label as formatted text. A
        // challenge game that isn't a VIP game reaches neither branch, so its subhead and level
        // label keep the text they already have.
        subhead->setText(Localize::text("reach_level_{0}_to_unlock_game", game->unlockLevel()));
        levelLabel->setText(CommonText::formatNumber(game->unlockLevel()));
    }
    gameName->setText(Localize::toUpper(game->name));
    if (game->info.empty())
        logWarning("LockedGame dialog: Game " + game->keyName + " has no info to show.");
    // The first info entry is the one shown; a game without entries gets an empty text, since
    // front() on an empty list is undefined.
    gameFeatures->setText(game->info.empty() ? "" : game->info.front().info);
    // Index 0 is the game's lobby image, the one texture that showDialog() asked for.
    if (gameRenderer)
        downloadedTextureToRenderer(gameRenderer, 0);
}

} // namespace casino
