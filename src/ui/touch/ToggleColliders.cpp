/*
 * A click gives the touch areas of the listed objects the same flag and then inverts it, whatever
 * state each area was in.
 */
#include "ui/touch/ToggleColliders.h"

#include "platform/input/TouchArea.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(ToggleColliders, RuxoCoroutineBehaviour);

void ToggleColliders::describe(Description<ToggleColliders>& type)
{
    type.method("OnClick", &ToggleColliders::OnClick)
        .field("colliders", &ToggleColliders::colliders)
        .field("enableFlag", &ToggleColliders::enableFlag);
}

void ToggleColliders::toggleCollider()
{
    for (const Ref<SceneObject>& object : colliders) {
        // An object without a touch area is passed over.
        if (const Ref<TouchArea> area = object->component<TouchArea>())
            area->setEnabled(enableFlag);
    }
    enableFlag = !enableFlag;
}

} // namespace casino
