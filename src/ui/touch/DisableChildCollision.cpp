/*
 * A click writes one shared flag to the touch areas below the object and then inverts it, without
 * reading the areas' own states.
 */
#include "ui/touch/DisableChildCollision.h"

#include "platform/input/TouchArea.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(DisableChildCollision, RuxoCoroutineBehaviour);

void DisableChildCollision::describe(Description<DisableChildCollision>& type)
{
    type.method("OnClick", &DisableChildCollision::OnClick).field("enableFlag", &DisableChildCollision::enableFlag);
}

void DisableChildCollision::disableColliders()
{
    for (const Ref<TouchArea>& area : componentsInChildren<TouchArea>()) {
        // The object's own area is skipped, so a click on it can still switch the others.
        if (area->sceneObject() != sceneObject())
            area->setEnabled(enableFlag);
    }
    enableFlag = !enableFlag;
}

} // namespace casino
