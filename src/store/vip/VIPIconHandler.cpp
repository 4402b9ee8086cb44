/*
 * Chooses between the plain and the linked badge once, in onCreate, and sends later level changes
 * to the chosen one through activeIcon.
 */
#include "store/vip/VIPIconHandler.h"

#include "app/player/SlotsPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "store/vip/LinkedVipProgram.h"
#include "store/vip/VIPLevel.h"
#include "store/vip/VIPNewIcon.h"

namespace casino {

REGISTER_COMPONENT(VIPIconHandler, Component);

void VIPIconHandler::describe(Description<VIPIconHandler>& type)
{
    type.field("shouldSetToPlayerLevel", &VIPIconHandler::shouldSetToPlayerLevel)
        .field("vipIcon", &VIPIconHandler::vipIcon)
        .field("linkedVipIcon", &VIPIconHandler::linkedVipIcon);
}

void VIPIconHandler::onCreate()
{
    // Linked branding needs both the program's consent and a linked icon in the template;
    // otherwise the plain icon stays in use.
    const bool isLinked = LinkedVipProgram::shouldSurfaceBranding() && linkedVipIcon;
    activeIcon = isLinked ? linkedVipIcon : vipIcon;
    if (vipIcon)
        vipIcon->sceneObject()->setActive(!isLinked);
    if (linkedVipIcon)
        linkedVipIcon->sceneObject()->setActive(isLinked);
    if (shouldSetToPlayerLevel)
        setToPlayerLevel();
}

void VIPIconHandler::setLevel(int vipLevel)
{
    if (!activeIcon)
        return;
    // VIPLevel::find matches exact numbers only, so a number that the ladder lacks hides the badge
    // instead of showing a wrong level.
    if (const Shared<VIPLevel> level = VIPLevel::find(vipLevel))
        activeIcon->setLevel(level);
    else
        activeIcon->sceneObject()->setActive(false);
}

void VIPIconHandler::setToPlayerLevel()
{
    setLevel(SlotsPlayer::instance()->vipNewLevel);
}

} // namespace casino
