/*
 * Queues the rating question in the to-do list and turns each way out into an answer: okay gives
 * "yes", while the other button, the back button and running out of time give "no".
 */
#include "dialogs/prompts/RateMeDialog.h"

#include "app/native/AndroidUtil.h"
#include "core/collections/Dict.h"
#include "dialogs/ToDoList.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(RateMeDialog, DialogBase);

void RateMeDialog::describe(Description<RateMeDialog>& type)
{
    type.method("okClicked", &RateMeDialog::okClicked).method("notNowClicked", &RateMeDialog::notNowClicked);
}

void RateMeDialog::showDialog(Shared<Dict> args)
{
    ToDoList::addDialog("rate_me", std::move(args));
}

void RateMeDialog::okClicked()
{
    // Ends the timeout first, so that update does not follow this "yes" with a "no".
    cancelAutoClose();
    answerAndClose("yes");
}

void RateMeDialog::notNowClicked()
{
    cancelAutoClose();
    answerAndClose("no");
}

void RateMeDialog::update()
{
    if (shouldAutoClose())
        notNowClicked();
    AndroidUtil::checkBackButton(
        GenericDelegate{this, &RateMeDialog::notNowClicked}, "dialog", "app_rating_prompt", "tap", "", "", "back");
}

} // namespace casino
