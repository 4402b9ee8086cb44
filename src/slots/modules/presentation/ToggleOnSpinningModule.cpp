/*
 * Switches the listed scene objects on when the reels start to spin and off when they stop,
 * through one helper that the hooks and the enabling step share.
 */
#include "slots/modules/presentation/ToggleOnSpinningModule.h"

#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(ToggleOnSpinningModule, SlotModule);

void ToggleOnSpinningModule::describe(Description<ToggleOnSpinningModule>& type)
{
    type.field("sceneObjects", &ToggleOnSpinningModule::sceneObjects);
}

void ToggleOnSpinningModule::onEnable()
{
    SlotModule::onEnable();
    // Until the first spin the objects stay off, whatever state the scene gave them.
    EnableSceneObjects(false);
}

Routine ToggleOnSpinningModule::executeOnReelsSpinning()
{
    EnableSceneObjects(true);
    return {};
}

Routine ToggleOnSpinningModule::executeOnReelsStoppedCallback()
{
    EnableSceneObjects(false);
    return {};
}

void ToggleOnSpinningModule::EnableSceneObjects(bool isEnabled)
{
    for (const Ref<SceneObject>& object : sceneObjects) {
        // Empty entries are skipped.
        if (object)
            object->setActive(isEnabled);
    }
}

} // namespace casino
