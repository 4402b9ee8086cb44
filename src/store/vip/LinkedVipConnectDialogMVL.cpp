/*
 * Lets the send button be clicked only while checkInput accepts the entry, asking again on each
 * input change.
 */
#include "store/vip/LinkedVipConnectDialogMVL.h"

#include "platform/templates/Description.h"
#include "platform/widgets/buttons/ImageButton.h"

namespace casino {

REGISTER_COMPONENT(LinkedVipConnectDialogMVL, LinkedVipConnectDialog);

void LinkedVipConnectDialogMVL::describe(Description<LinkedVipConnectDialogMVL>& type)
{
    type.field("sendButton", &LinkedVipConnectDialogMVL::sendButton);
}

void LinkedVipConnectDialogMVL::init()
{
    LinkedVipConnectDialog::init();
    // A dialog without a send button is allowed; both methods then leave it alone.
    if (sendButton)
        sendButton->setClickable(false);
}

void LinkedVipConnectDialogMVL::OnInputChanged()
{
    if (sendButton)
        sendButton->setClickable(checkInput());
}

} // namespace casino
