#include "tests/support/ColourAdded.h"

#include "platform/render/Image.h"
#include "platform/render/Screen.h"
#include "platform/render/backend/Canvas.h"
#include "platform/render/backend/ScenePainter.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "tests/support/ScreenRows.h"

#include <algorithm>
#include <set>

namespace casino {

namespace {

/// A pixel's colour apart from its brightness: how far each channel stands from their mean.
Vec3 chromaOf(Pixel pixel)
{
    const Vec3 channels{float(pixel.r), float(pixel.g), float(pixel.b)};
    const float mean = (channels.x + channels.y + channels.z) / 3;
    return channels - Vec3{mean, mean, mean};
}

/// How far the colour of a pixel painted over another stands from every shade of grey blended over that one: a
/// grey laid over a colour only dilutes it, whatever the colour.
float colourDeparture(Pixel painted, Pixel under)
{
    const Vec3 over = chromaOf(painted);
    const Vec3 below = chromaOf(under);
    const float reach = below.lengthSquared();
    const float share = reach > 0 ? std::clamp(dot(over, below) / reach, 0.0f, 1.0f) : 0;
    return (over - below * share).length();
}

Image paintedScreen()
{
    Canvas canvas(Screen::size(), false);
    paintScene(canvas);
    return canvas.readPixels();
}

} // namespace

int colourAddedBy(const List<Ref<SceneObject>>& parts)
{
    std::optional<Bounds> area;
    for (const Ref<SceneObject>& part : parts) {
        if (const std::optional<Bounds> drawn = screenAreaOf(part))
            area ? area->include(*drawn) : void(area = drawn);
    }
    if (!area)
        return 0;
    const Image with = paintedScreen();
    for (const Ref<SceneObject>& part : parts)
        part->setActive(false);
    const Image without = paintedScreen();
    for (const Ref<SceneObject>& part : parts)
        part->setActive(true);

    float added = 0;
    // The area counts its rows from the bottom, the picture from the top.
    for (int y = std::max(0, int(area->min().y)); y <= std::min(with.height() - 1, int(area->max().y)); ++y) {
        for (int x = std::max(0, int(area->min().x)); x <= std::min(with.width() - 1, int(area->max().x)); ++x) {
            const int row = with.height() - 1 - y;
            added = std::max(added, colourDeparture(with.at(x, row), without.at(x, row)));
        }
    }
    return static_cast<int>(added);
}

List<Ref<SceneObject>> pickFacesShown(const Ref<SceneObject>& button)
{
    List<Ref<SceneObject>> shown;
    for (const Ref<Transform>& child : button->transform()->children()) {
        const Ref<SceneObject> part = child->sceneObject();
        static const std::set<std::string> around{"Tile", "Glow", "Cover", "Amount"};
        if (part->isActive() && !around.contains(part->name()))
            shown.push_back(part);
    }
    return shown;
}

} // namespace casino
