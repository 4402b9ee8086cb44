/*
 * Finds the active child nearest to the middle of the scroll view's clip area and has the view
 * glide there. Enabling the component does this once, and the end of a drag repeats it if
 * followsDrags is set.
 */
#include "platform/widgets/controls/ScrollCentering.h"

#include "platform/templates/Description.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/controls/ScrollView.h"

namespace platform {

REGISTER_COMPONENT(ScrollCentering, casino::RuxoCoroutineBehaviour);

void ScrollCentering::describe(Description<ScrollCentering>& type)
{
    type.field("followsDrags", &ScrollCentering::followsDrags).method("recenter", &ScrollCentering::recenter);
}

void ScrollCentering::onEnable()
{
    RuxoCoroutineBehaviour::onEnable();
    if (const Ref<ScrollView> view = componentInParents<ScrollView>()) {
        // Removed first so that enabling the component again does not subscribe it twice.
        view->onDragFinished.remove({this, &ScrollCentering::dragFinished});
        view->onDragFinished.add({this, &ScrollCentering::dragFinished});
    }
    recenter();
}

void ScrollCentering::dragFinished()
{
    if (followsDrags && isActiveAndEnabled())
        recenter();
}

void ScrollCentering::recenter()
{
    const Ref<ScrollView> view = componentInParents<ScrollView>();
    if (!view)
        return;
    // The move that brings an object to the middle, along the scrolling axes only. With
    // clipCenter.y at -300, an object at -420 and axes {0, 1} it is {0, 120}.
    const auto offsetOf = [&](const Ref<SceneObject>& object) {
        return (view->panel()->clipCenter - view->transform()->toLocal(object->transform()->position()).xy())
            * view->axes;
    };

    centeredObject = nullptr;
    for (const Ref<SceneObject>& child : sceneObject()->children()) {
        // Of two children equally far away, the earlier one stays chosen.
        if (child->isActiveSelf() && (!centeredObject || offsetOf(child).length() < offsetOf(centeredObject).length()))
            centeredObject = child;
    }
    if (!centeredObject)
        centeredObject = sceneObject();
    // After a drag this replaces the glide back into bounds, which press() starts before it raises
    // onDragFinished.
    view->glideBy(offsetOf(centeredObject));
}

} // namespace platform
