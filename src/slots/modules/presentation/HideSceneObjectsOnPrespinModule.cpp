/*
 * Deactivates the template's list of scene objects at pre-spin, and does not turn them on again
 * itself.
 */
#include "slots/modules/presentation/HideSceneObjectsOnPrespinModule.h"

#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(HideSceneObjectsOnPrespinModule, SlotModule);

void HideSceneObjectsOnPrespinModule::describe(Description<HideSceneObjectsOnPrespinModule>& type)
{
    type.field("objectsToHideOnPrespin", &HideSceneObjectsOnPrespinModule::objectsToHideOnPrespin);
}

Routine HideSceneObjectsOnPrespinModule::executeOnPreSpin()
{
    // The work is finished before the empty routine is returned, so the spin is not held up here.
    setObjectsActive(false);
    return {};
}

void HideSceneObjectsOnPrespinModule::setObjectsActive(bool isActive)
{
    for (const Ref<SceneObject>& object : objectsToHideOnPrespin) {
        // An entry of the list may be null and is then passed over.
        if (object)
            object->setActive(isActive);
    }
}

} // namespace casino
