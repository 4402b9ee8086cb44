/*
 * Shows one of two loyalty icons, chosen by whether the linked program's branding should be
 * surfaced.
 */
#include "store/vip/VIPLoyaltyIconHandler.h"

#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "store/vip/LinkedVipProgram.h"

namespace casino {

REGISTER_COMPONENT(VIPLoyaltyIconHandler, Component);

void VIPLoyaltyIconHandler::describe(Description<VIPLoyaltyIconHandler>& type)
{
    type.field("vipIcon", &VIPLoyaltyIconHandler::vipIcon).field("udIcon", &VIPLoyaltyIconHandler::udIcon);
}

void VIPLoyaltyIconHandler::onCreate()
{
    // Asked once, at creation; a later change of status does not switch the icons of an existing
    // object.
    const bool isLinked = LinkedVipProgram::shouldSurfaceBranding();
    if (vipIcon)
        vipIcon->setActive(!isLinked);
    if (udIcon)
        udIcon->setActive(isLinked);
}

} // namespace casino
