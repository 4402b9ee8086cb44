#include "tests/support/Layering.h"

#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace casino {
namespace {

/// Moves an object and everything within it onto the layer that no camera draws, and back again. Disabling it instead
/// would run its enable and disable callbacks, which may change what it shows.
class HiddenFromCameras {
public:
    explicit HiddenFromCameras(const Ref<SceneObject>& root) { hide(root); }
    ~HiddenFromCameras()
    {
        for (const auto& [object, layer] : m_layers)
            object->setLayer(layer);
    }
    HiddenFromCameras(const HiddenFromCameras&) = delete;
    HiddenFromCameras& operator=(const HiddenFromCameras&) = delete;

private:
    void hide(const Ref<SceneObject>& object)
    {
        m_layers.push_back({object, object->layer()});
        object->setLayer(SceneObject::hiddenLayer);
        for (const Ref<Transform>& child : object->transform()->children())
            hide(child->sceneObject());
    }

    List<std::pair<Ref<SceneObject>, int>> m_layers;
};

Image captureWithout(const List<Ref<SceneObject>>& hidden)
{
    List<std::unique_ptr<HiddenFromCameras>> hiding;
    for (const Ref<SceneObject>& object : hidden)
        hiding.push_back(std::make_unique<HiddenFromCameras>(object));
    return Screen::capture();
}

} // namespace

Layering layeringOf(const Ref<SceneObject>& first, const Ref<SceneObject>& second)
{
    const Image both = captureWithout({});
    const Image firstAlone = captureWithout({second});
    const Image secondAlone = captureWithout({first});
    const Image neither = captureWithout({first, second});

    // A pixel is the top one's where hiding the one beneath changes nothing there, hiding the top one does, and the
    // one beneath does draw there.
    Layering layering;
    for (size_t i = 0; i < both.pixels().size(); ++i) {
        const Pixel shown = both.pixels()[i];
        const Pixel withFirst = firstAlone.pixels()[i];
        const Pixel withSecond = secondAlone.pixels()[i];
        const Pixel bare = neither.pixels()[i];
        layering.firstOnTop += shown == withFirst && shown != withSecond && withSecond != bare;
        layering.secondOnTop += shown == withSecond && shown != withFirst && withFirst != bare;
    }
    return layering;
}

} // namespace casino
