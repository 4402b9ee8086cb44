/*
 * Finds a template's small-device variant through a marker component on it, and falls back to the
 * template itself.
 */
#include "ui/layout/small/SmallDeviceSceneObject.h"

#include "platform/templates/Description.h"
#include "ui/MobileUIUtil.h"

namespace casino {

REGISTER_COMPONENT(SmallDeviceSceneObject, Component);

void SmallDeviceSceneObject::describe(Description<SmallDeviceSceneObject>& type)
{
    type.field("smallGo", &SmallDeviceSceneObject::smallGo);
}

Ref<SceneObject> SmallDeviceSceneObject::getSmallGo(const Ref<SceneObject>& go)
{
    const auto marker = go->component<SmallDeviceSceneObject>();
    return marker ? marker->smallGo : nullptr;
}

Ref<SceneObject> SmallDeviceSceneObject::getGo(const Ref<SceneObject>& go)
{
    // Larger devices skip the lookup. A missing marker and an unset smallGo both yield null, and
    // so give back go.
    const Ref<SceneObject> small = MobileUIUtil::isSmallMobile() ? getSmallGo(go) : nullptr;
    return small ? small : go;
}

} // namespace casino
