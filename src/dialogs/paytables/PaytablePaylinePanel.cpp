/*
 * Registers a panel component and binds its texture widget and image name for templates;
 * PaytablesDialog reads both to load the picture.
 */
#include "dialogs/paytables/PaytablePaylinePanel.h"

#include "platform/templates/Description.h"
#include "platform/widgets/TextureWidget.h"

namespace casino {

REGISTER_COMPONENT(PaytablePaylinePanel, RuxoCoroutineBehaviour);

void PaytablePaylinePanel::describe(Description<PaytablePaylinePanel>& type)
{
    type.field("paylineUITexture", &PaytablePaylinePanel::paylineUITexture)
        .field("paylineImageName", &PaytablePaylinePanel::paylineImageName);
}

} // namespace casino
