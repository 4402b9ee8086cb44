#include "platform/render/backend/ScenePainter.h"

#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/gui/GuiSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/Drawable.h"
#include "platform/render/Screen.h"
#include "platform/render/Texture.h"
#include "platform/render/backend/CameraPass.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Transform.h"

#include <algorithm>
#include <optional>
#include <typeinfo>
#include <unordered_map>

namespace platform {

namespace {

/// The drawing side of a component, or null. The whole scene is walked every frame, so rather than cast each
/// component, where the side lies within a class is worked out once for each class.
Drawable* drawableOf(Component& component)
{
    static std::unordered_map<const std::type_info*, std::optional<std::ptrdiff_t>> offsets;
    const auto [found, isNew] = offsets.try_emplace(&typeid(component));
    if (isNew) {
        if (Drawable* drawable = dynamic_cast<Drawable*>(&component))
            found->second = reinterpret_cast<char*>(drawable) - reinterpret_cast<char*>(&component);
    }
    return found->second ? reinterpret_cast<Drawable*>(reinterpret_cast<char*>(&component) + *found->second) : nullptr;
}

void collect(const SceneObject& object, LayerMask shownLayers, DrawList& list)
{
    if (!object.isActive())
        return;

    if (shownLayers.contains(object.layer())) {
        bool isListed = false;
        const List<Shared<Component>>& components = object.allComponents();
        // The first component is the transform.
        for (int i = 1; i < components.count(); ++i) {
            Component& component = *components[i];
            Drawable* drawable = component.isActiveAndEnabled() ? drawableOf(component) : nullptr;
            if (!drawable)
                continue;
            if (!std::exchange(isListed, true)) {
                list.setLayer(object.layer());
                list.setOwner(Camera::ownerOf(object).get());
            }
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

namespace {

Canvas* windowCanvas = nullptr;

} // namespace

Canvas* shownCanvas()
{
    return windowCanvas;
}

void setShownCanvas(Canvas* canvas)
{
    windowCanvas = canvas;
}

namespace {

bool drawsFromAReplacedTexture(const DrawList& list)
{
    return std::ranges::any_of(
        list.items(), [](const DrawList::Item& item) { return item.texture && item.texture->isReplaced(); });
}

} // namespace

void paintScene(Canvas& canvas, bool isShown)
{
    // Kept from frame to frame for its memory alone.
    static DrawList list;

    const List<Ref<Camera>> cameras = Camera::allByDepth();
    collectScene(list);
    // A page of glyphs that fills as the scene is gathered grows into a new texture, and the texts gathered before
    // took their texture points from the old one's rows, which round otherwise: the same frame painted again would
    // draw them a step apart. Gathered once more, every text draws from the grown page.
    for (int again = 0; again < 2 && drawsFromAReplacedTexture(list); ++again) {
        list.clear();
        collectScene(list);
    }

    // A room of a scene, as the VIP room of the lobby's, is a scene of its own to the canvas.
    const std::string& room = Screen::room();
    canvas.enterScene(room.empty() ? Scenes::currentName() : Scenes::currentName() + "/" + room);
    canvas.beginFrame();
    List<CameraPass> passes;
    for (const Ref<Camera>& camera : cameras)
        guarded("drawing", [&] { passes.emplace_back(*camera, canvas, list); });
    // A pass that fills the canvas with something opaque hides all those before it.
    int first = passes.count() - 1;
    while (first > 0 && !passes[first].coversCanvas())
        --first;
    for (int i = 0; i < passes.count(); ++i)
        guarded("drawing", [&] { i < first ? passes[i].readyTextures() : passes[i].paint(); });
    Engine::system<GuiSystem>().paint(canvas);
    canvas.endFrame(isShown);
    list.clear();
}

} // namespace platform
