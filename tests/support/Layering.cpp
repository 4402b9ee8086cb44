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

int pixelsShownBy(const List<Ref<SceneObject>>& objects, const std::optional<Bounds>& outside)
{
    const Image shown = captureWithout({});
    const Image without = captureWithout(objects);
    // The image's rows run from the top, the screen's from the bottom.
    const auto isOutside = [&](int column, int row) {
        const float x = static_cast<float>(column) + 0.5f;
        const float y = static_cast<float>(shown.height() - row) - 0.5f;
        return !outside || x < outside->min().x || x > outside->max().x || y < outside->min().y || y > outside->max().y;
    };
    int changed = 0;
    for (int row = 0; row < shown.height(); ++row) {
        for (int column = 0; column < shown.width(); ++column) {
            const size_t i = static_cast<size_t>(row) * shown.width() + column;
            changed += shown.pixels()[i] != without.pixels()[i] && isOutside(column, row);
        }
    }
    return changed;
}

} // namespace casino
