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
    /// Everything of the root but what lies within `spared`.
    explicit HiddenFromCameras(const Ref<SceneObject>& root, const Ref<SceneObject>& spared = nullptr)
        : m_spared(spared)
    {
        hide(root);
    }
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
        if (object == m_spared)
            return;
        m_layers.push_back({object, object->layer()});
        object->setLayer(SceneObject::hiddenLayer);
        for (const Ref<Transform>& child : object->transform()->children())
            hide(child->sceneObject());
    }

    Ref<SceneObject> m_spared;
    List<std::pair<Ref<SceneObject>, int>> m_layers;
};

/// The screen with these objects hidden, each but what lies within its spared object.
Image captureWithout(const List<std::pair<Ref<SceneObject>, Ref<SceneObject>>>& hidden)
{
    List<std::unique_ptr<HiddenFromCameras>> hiding;
    for (const auto& [object, spared] : hidden)
        hiding.push_back(std::make_unique<HiddenFromCameras>(object, spared));
    return Screen::capture();
}

Image captureWithout(const List<Ref<SceneObject>>& hidden)
{
    List<std::pair<Ref<SceneObject>, Ref<SceneObject>>> whole;
    for (const Ref<SceneObject>& object : hidden)
        whole.push_back({object, nullptr});
    return captureWithout(whole);
}

/// Counts the pixels that each of two decides alone, from the screen with both, with each alone and with neither.
Layering layeringFrom(const Image& both, const Image& firstAlone, const Image& secondAlone, const Image& neither)
{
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

} // namespace

Layering layeringOf(const Ref<SceneObject>& first, const Ref<SceneObject>& second)
{
    return layeringFrom(captureWithout(List<Ref<SceneObject>>{}), captureWithout({second}), captureWithout({first}),
        captureWithout({first, second}));
}

Layering layeringWithin(const Ref<SceneObject>& part, const Ref<SceneObject>& whole)
{
    using Hidden = List<std::pair<Ref<SceneObject>, Ref<SceneObject>>>;
    return layeringFrom(captureWithout(Hidden{}), captureWithout(Hidden{{whole, part}}),
        captureWithout(Hidden{{part, nullptr}}), captureWithout(Hidden{{whole, part}, {part, nullptr}}));
}

int pixelsShownBy(const List<Ref<SceneObject>>& objects, const std::optional<Bounds>& outside)
{
    const Image shown = captureWithout(List<Ref<SceneObject>>{});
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
