/*
 * Keeps the send button in step with checkInput, which is asked again on each input change.
 */
#include "store/vip/LinkedVipConnectDialogJXT.h"

#include "platform/render/Renderer.h"
#include "platform/templates/Description.h"
#include "store/vip/LinkedVipActionButton.h"

namespace casino {

REGISTER_COMPONENT(LinkedVipConnectDialogJXT, LinkedVipConnectDialog);

void LinkedVipConnectDialogJXT::describe(Description<LinkedVipConnectDialogJXT>& type)
{
    type.field("backgroundRenderer", &LinkedVipConnectDialogJXT::backgroundRenderer)
        .field("sendButton", &LinkedVipConnectDialogJXT::sendButton);
}

void LinkedVipConnectDialogJXT::init()
{
    downloadedTextureToRenderer(backgroundRenderer, 0);
    LinkedVipConnectDialog::init();
    // Comes after the base init, so the button starts disabled whatever that call did; only
    // OnInputChanged can enable it here.
    sendButton->setIsEnabled(false);
}

void LinkedVipConnectDialogJXT::OnInputChanged()
{
    sendButton->setIsEnabled(checkInput());
}

} // namespace casino
