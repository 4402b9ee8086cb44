#include "platform/render/backend/ScenePainter.h"

#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/gui/GuiSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/render/backend/CameraPass.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Transform.h"

namespace platform {

namespace {

void collect(const SceneObject& object, LayerMask shownLayers, DrawList& list)
{
    if (!object.isActive())
        return;

    if (shownLayers.contains(object.layer())) {
        list.setLayer(object.layer());
        // The first component is the transform.
        for (int i = 1; i < object.allComponents().count(); ++i) {
            Component& component = *object.allComponents()[i];
            Drawable* drawable = component.isActiveAndEnabled() ? dynamic_cast<Drawable*>(&component) : nullptr;
            if (!drawable)
                continue;
            list.setOwner(Camera::ownerOf(object).get());
            guarded("drawing", [&] { drawable->draw(list); });
        }
    }

    const Transform& transform = *object.transform();
    for (int i = 0; i < transform.childCount(); ++i)
        collect(*transform.child(i)->sceneObject(), shownLayers, list);
}

LayerMask layersShownBy(const List<Ref<Camera>>& cameras)
{
    int bits = 0;
    for (const Ref<Camera>& camera : cameras)
        bits |= camera->cullingMask | camera->ownLayers;
    return bits & ~(1 << SceneObject::hiddenLayer);
}

} // namespace

void collectScene(DrawList& list)
{
    const LayerMask shownLayers = layersShownBy(Camera::allByDepth());
    for (const Ref<SceneObject>& root : Scenes::roots())
        collect(*root, shownLayers, list);
}

void paintScene(Canvas& canvas)
{
    // Kept from frame to frame for its memory alone.
    static DrawList list;

    const List<Ref<Camera>> cameras = Camera::allByDepth();
    collectScene(list);

    canvas.beginFrame();
    for (const Ref<Camera>& camera : cameras)
        guarded("drawing", [&] { CameraPass(*camera, canvas).paint(list); });
    Engine::system<GuiSystem>().paint(canvas);
    canvas.endFrame();
    list.clear();
}

} // namespace platform
