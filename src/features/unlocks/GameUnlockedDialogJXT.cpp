/*
 * Adds sharing to the game unlocked dialog and plays its reveal in a fixed sequence. init() hands
 * the sharing buttons two click handlers, and both call shareClickPrep() before they share the
 * unlocked game, one through the native route and one as a Facebook post with the player's own
 * message.
 */
#include "features/unlocks/GameUnlockedDialogJXT.h"

#include "app/player/SlotsPlayer.h"
#include "core/collections/Dict.h"
#include "features/friends/FacebookFeed.h"
#include "features/friends/Sharing.h"
#include "features/friends/SharingButtons.h"
#include "lobby/data/LobbyGame.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(GameUnlockedDialogJXT, GameUnlockedDialog);

void GameUnlockedDialogJXT::describe(Description<GameUnlockedDialogJXT>& type)
{
    type.field("shareButtons", &GameUnlockedDialogJXT::shareButtons);
}

void GameUnlockedDialogJXT::init()
{
    GameUnlockedDialog::init();
    if (shareButtons)
        shareButtons->init({this, &GameUnlockedDialogJXT::facebookButtonClick},
            {this, &GameUnlockedDialogJXT::nativeShareButtonClick});
}

Routine GameUnlockedDialogJXT::animateDialog()
{
    co_yield StartCoroutine(popInUnlockedGame());
    co_yield StartCoroutine(swellAndFade(unlockedLockParent));
    unlockedLockParent->setActive(false);
    unlockedLabel->setActive(true);
    if (nextUnlockGame) {
        co_yield StartCoroutine(makeRoomForNextGame());
        reveal(nextUnlockedLockParent);
        co_yield StartCoroutine(popIn(nextUnlockParent));
    }
    closeButton->setActive(true);
    // shareButton and native sharing exclude each other: where Sharing is available the button
    // stays hidden, and inputParent shows even for a player without Facebook. With neither,
    // shareButton shows and inputParent stays hidden.
    shareButton->setActive(!Sharing::isAvailable());
    inputParent->setActive(SlotsPlayer::isFacebookUser() || Sharing::isAvailable());
}

void GameUnlockedDialogJXT::nativeShareButtonClick(Shared<Dict> args)
{
    shareClickPrep();
    shareButtons->shareWithGameName(unlockedGame->name);
}

void GameUnlockedDialogJXT::facebookButtonClick(Shared<Dict> args)
{
    shareClickPrep();
    FacebookFeed::postGameUnlocked(unlockedGame->keyName, shareButtons->userInputMessage());
}

} // namespace casino
