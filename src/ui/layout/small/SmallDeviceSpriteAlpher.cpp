/*
 * Applies one alpha value to its object through the shared scene object helper.
 */
#include "ui/layout/small/SmallDeviceSpriteAlpher.h"

#include "core/scene/CommonSceneObject.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(SmallDeviceSpriteAlpher, SmallDeviceAdapter);

void SmallDeviceSpriteAlpher::describe(Description<SmallDeviceSpriteAlpher>& type)
{
    type.field("alpha", &SmallDeviceSpriteAlpher::alpha);
}

void SmallDeviceSpriteAlpher::adapt()
{
    // The default of 1 is applied like any other value.
    CommonSceneObject::alphaUISceneObject(sceneObject(), alpha);
}

} // namespace casino
