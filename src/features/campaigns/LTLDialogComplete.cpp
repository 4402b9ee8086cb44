/*
 * Announces a finished challenge, logging one event when it opens and another when it closes. The
 * back button shares closeClicked() with the button, so both are logged as the same click.
 */
#include "features/campaigns/LTLDialogComplete.h"

#include "app/native/AndroidUtil.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "features/campaigns/LikelyToLapse.h"
#include "media/audio/Audio.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(LTLDialogComplete, DialogBase);

void LTLDialogComplete::describe(Description<LTLDialogComplete>& type)
{
    type.method("closeClicked", &LTLDialogComplete::closeClicked);
}

void LTLDialogComplete::showDialog(Shared<Dict> args, bool bShowImmediately)
{
    // The arguments are taken by value and moved into the queue, which spares a second shared
    // reference; args must not be used after this.
    ToDoList::addDialog(dialogKey, std::move(args), bShowImmediately);
}

void LTLDialogComplete::init()
{
    countDialog("ltl_challenge_complete", "", LikelyToLapse::chosenGameKey(), "", "view");
    Audio::play("LTLChallengeCompleteDialog");
}

void LTLDialogComplete::update()
{
    AndroidUtil::checkBackButton(GenericDelegate{this, &LTLDialogComplete::closeClicked});
}

void LTLDialogComplete::closeClicked()
{
    countDialog("ltl_challenge_complete", "", LikelyToLapse::chosenGameKey(), "play", "click");
    Audio::play("minimenuclose0");
    Dialog::close(Ref<DialogBase>(this));
}

} // namespace casino
