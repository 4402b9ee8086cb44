/*
 * Queues the dialog that gives the inviting player the final reward, and supplies its body text
 * and the action sent when it is confirmed. The server response goes with it as the DATA argument.
 */
#include "features/friends/ReactivateFriendSenderRewardDialog.h"

#include "dialogs/ToDoList.h"
#include "features/friends/FacebookFriendInfo.h"
#include "features/friends/ReactivateFriendAction.h"
#include "media/text/Localize.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(ReactivateFriendSenderRewardDialog, ReactivateFriendGiftDialog);

void ReactivateFriendSenderRewardDialog::describe(Description<ReactivateFriendSenderRewardDialog>& type)
{
    type.field("receiverInfo", &ReactivateFriendSenderRewardDialog::receiverInfo);
}

void ReactivateFriendSenderRewardDialog::showDialog(const Shared<JSON>& response)
{
    // A missing response ends here, so the dialog is not queued with an empty DATA argument.
    if (!response) {
        logError("ReactivateFriendSenderRewardDialog: reponse is null.");
        return;
    }
    ToDoList::addDialog("reactivate_friend_sender_reward", Dict::create(D::DATA, response), false);
}

std::string ReactivateFriendSenderRewardDialog::bodyText(const std::string& name) const
{
    // The name is coloured before it fills {0}, so the text itself decides where it stands.
    return Localize::text("reactivate_friend_sender_reward_desc_{0}", highlighted(HIGHLIGHT_COLOR, name));
}

void ReactivateFriendSenderRewardDialog::confirm() const
{
    ReactivateFriendAction::confirmFinish(eventID);
}

} // namespace casino
