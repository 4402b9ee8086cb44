/*
 * Tells the player that time is up, and init() decides whether closing the dialog also leads back
 * to the lobby. The message and the queued return are chosen in the same branch, so the text
 * matches what follows.
 */
#include "features/campaigns/LTLDialogOver.h"

#include "app/GameState.h"
#include "app/native/AndroidUtil.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "features/campaigns/LikelyToLapse.h"
#include "lobby/LobbyLoader.h"
#include "lobby/data/LobbyGame.h"
#include "media/audio/Audio.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"

namespace casino {

REGISTER_COMPONENT(LTLDialogOver, DialogBase);

void LTLDialogOver::describe(Description<LTLDialogOver>& type)
{
    type.field("userMessage", &LTLDialogOver::userMessage).method("closeClicked", &LTLDialogOver::closeClicked);
}

void LTLDialogOver::showDialog(bool bShowImmediately)
{
    ToDoList::addDialog(dialogKey, nullptr, bShowImmediately);
}

void LTLDialogOver::init()
{
    countDialog("ltl_challenge_over", "", LikelyToLapse::chosenGameKey(), "", "view");
    Audio::play("LTLChallengeOverDialog");
    const auto event = LikelyToLapse::instance();
    // All three must hold: an event, the chosen machine being played, and that machine being
    // locked otherwise.
    if (event && LikelyToLapse::isPlayingChosenGame() && event->isLTLGameLocked()) {
        // The std::string is needed because both texts are plain character pointers, which can't
        // be added.
        userMessage->setText(std::string(OVER_TEXT) + RETURN_TEXT);
        ToDoList::addFunction(&LobbyLoader::returnToLobbyAfterDialogCloses);
    } else {
        userMessage->setText(OVER_TEXT);
    }
    if (event)
        event->notifyChallengeOverShown();
}

void LTLDialogOver::update()
{
    AndroidUtil::checkBackButton(GenericDelegate{this, &LTLDialogOver::closeClicked});
}

void LTLDialogOver::closeClicked()
{
    countDialog("ltl_challenge_over", "", LikelyToLapse::chosenGameKey(), "okay", "click");
    Audio::play("minimenuclose0");
    Dialog::close(Ref<DialogBase>(this));
}

} // namespace casino
