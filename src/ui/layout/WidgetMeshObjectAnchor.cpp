/*
 * Fits scaleObject to areaSize, and fits it again in update when the area differs from the last
 * one used.
 */
#include "ui/layout/WidgetMeshObjectAnchor.h"

#include "core/scene/CommonSceneObject.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(WidgetMeshObjectAnchor, RuxoCoroutineBehaviour);

void WidgetMeshObjectAnchor::describe(Description<WidgetMeshObjectAnchor>& type)
{
    type.method("fitObject", &WidgetMeshObjectAnchor::fitObject)
        .field("areaSize", &WidgetMeshObjectAnchor::areaSize)
        .field("anchor", &WidgetMeshObjectAnchor::anchor)
        .field("scaleObject", &WidgetMeshObjectAnchor::scaleObject);
}

void WidgetMeshObjectAnchor::fitObject()
{
    if (scaleObject)
        CommonSceneObject::fitSceneObjectToPanel(scaleObject, areaSize, 1);
    // Only the area is remembered, so after scaleObject alone is replaced, fitObject has to be
    // called; attachObject does this itself.
    lastSize = areaSize;
}

void WidgetMeshObjectAnchor::attachObject(const Ref<SceneObject>& object)
{
    scaleObject = object;
    // The parent is set before the position, which then counts from this object's origin.
    object->transform()->setParent(transform());
    object->transform()->setLocalPosition({});
    fitObject();
}

void WidgetMeshObjectAnchor::update()
{
    if (scaleObject && areaSize != lastSize)
        fitObject();
}

} // namespace casino
