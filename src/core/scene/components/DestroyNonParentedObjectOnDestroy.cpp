#include "core/scene/components/DestroyNonParentedObjectOnDestroy.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(DestroyNonParentedObjectOnDestroy, RuxoCoroutineBehaviour);

void DestroyNonParentedObjectOnDestroy::describe(Description<DestroyNonParentedObjectOnDestroy>& type)
{
    type.field("someSceneObject", &DestroyNonParentedObjectOnDestroy::someSceneObject);
}

void DestroyNonParentedObjectOnDestroy::onDestroy()
{
    if (someSceneObject != sceneObject())
        destroy(someSceneObject);
}

} // namespace casino
