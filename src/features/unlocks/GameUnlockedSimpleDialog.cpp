/*
 * Shows a small announcement for one unlocked game, styled by a theme word. showDialog() passes
 * the game and theme as dialog arguments, and init() reads them back before the sounds, statistics
 * and buttons use them. The dialog ends by play, by close, by the back button or by the automatic
 * close that update() polls, and play also starts the game.
 */
#include "features/unlocks/GameUnlockedSimpleDialog.h"

#include "app/native/AndroidUtil.h"
#include "core/collections/Dict.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "features/unlocks/GameUnlockedDialog.h"
#include "lobby/LobbyLoader.h"
#include "lobby/data/LobbyGame.h"
#include "media/audio/Audio.h"
#include "platform/base/Strings.h"
#include "platform/render/Renderer.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "sdk/analytics/StatsManager.h"

namespace casino {

REGISTER_COMPONENT(GameUnlockedSimpleDialog, DialogBase);

void GameUnlockedSimpleDialog::describe(Description<GameUnlockedSimpleDialog>& type)
{
    type.method("playNowClicked", &GameUnlockedSimpleDialog::playNowClicked)
        .method("closeClicked", &GameUnlockedSimpleDialog::closeClicked)
        .field("unlockedGameLabel", &GameUnlockedSimpleDialog::unlockedGameLabel)
        .field("unlockedRenderer", &GameUnlockedSimpleDialog::unlockedRenderer);
}

void GameUnlockedSimpleDialog::showDialog(const Shared<LobbyGame>& unlockedGame, const std::string& theme)
{
    // The theme is lowered for the dialog type but passed on unchanged for the sounds: "Gold"
    // gives the type "game_unlocked_simple_gold" and the opening sound "UnlockNewGameFanfareGold".
    Dialog::instance()->showDialogAfterDownloadingTextures(DIALOG_TYPE_PREFIX + toLower(theme),
        unlockedGame->lobbyImagePath(), Dict::create(D::OPTION, unlockedGame, D::THEME, theme));
}

void GameUnlockedSimpleDialog::init()
{
    unlockedGame = dialogArgs->valueOr(D::OPTION).valueOr(Shared<LobbyGame>());
    theme = dialogArgs->getWithDefault(D::THEME, "");
    // Without a game there is nothing to announce, so the dialog closes before its view is
    // counted.
    if (!unlockedGame) {
        Dialog::close();
        return;
    }
    // The label gets the game's name as a fallback when the downloaded image can't be put on the
    // renderer.
    if (!downloadedTextureToRenderer(unlockedRenderer, 0))
        unlockedGameLabel->setText(unlockedGame->name);
    countDialog("simple_game_unlock", "view", "", theme, "view");
}

void GameUnlockedSimpleDialog::playOpenSound()
{
    Audio::play(OPEN_SOUND + theme);
}

void GameUnlockedSimpleDialog::playCloseSound()
{
    Audio::play(CLOSE_SOUND + theme);
}

void GameUnlockedSimpleDialog::playNowClicked()
{
    countDialog("simple_game_unlock", "", "", theme, "play");
    // Cancelled before closing, so that update() doesn't close the dialog a second time when the
    // time runs out.
    cancelAutoClose();
    Dialog::close();
    if (unlockedGame->isVOZGame)
        countDialog("voz_unlock_game", unlockedGame->keyName, "tier1", "play_now", "click");
    // As PLAY on a machine's larger announcement: what can wait, and the other opened machines' dialogs of either
    // kind, follow at a later visit of the lobby rather than open on the way and offer another machine.
    ToDoList::makeWayForPlay(unlockedGame->keyName, &GameUnlockedDialog::offersAMachine);
    LobbyLoader::playAfterDialogCloses(unlockedGame->keyName);
}

void GameUnlockedSimpleDialog::closeClicked()
{
    countDialog("game_unlock", "close", "", theme, "close");
    Dialog::close();
}

void GameUnlockedSimpleDialog::update()
{
    AndroidUtil::checkBackButton(GenericDelegate{this, &GameUnlockedSimpleDialog::closeClicked}, "dialog",
        "simple_game_unlock", theme, StatsManager::getGameName(), "back", "click");
    if (shouldAutoClose()) {
        cancelAutoClose();
        Dialog::close();
    }
}

} // namespace casino
