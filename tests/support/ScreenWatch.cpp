/*
 * Paces the looks at the screen, counts for how many looks running each place has been at fault,
 * and gathers the faults as lines of text until they are taken. A look clears its lists, lets the
 * derived watch report through `note()`, `keep()` and `keepStanding()`, and then drops the counts
 * of places not reported this time. The rest are helpers for the derived watches, which find the
 * visible texts and work out where a box falls on the screen.
 */
#include "tests/support/ScreenWatch.h"

#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Transform.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Sprite.h"

#include <algorithm>

namespace casino {

namespace {

/// Looked at once in so many frames: a figure stands far longer than that.
constexpr int FRAMES_BETWEEN_LOOKS = 10;

/// Every component of this kind under the roots in view that the screen draws and that says something.
template <typename Text, typename IsSeen>
List<Ref<Text>> shown(IsSeen isSeen)
{
    List<Ref<Text>> texts;
    for (const Ref<SceneObject>& root : Scenes::roots()) {
        if (!root->isActive() || root->layer() == SceneObject::hiddenLayer)
            continue;
        for (const Ref<Text>& text : root->template componentsInChildren<Text>()) {
            if (!text->text().empty() && text->sceneObject()->layer() != SceneObject::hiddenLayer && isSeen(*text))
                texts.push_back(text);
        }
    }
    return texts;
}

} // namespace

List<Ref<Label>> ScreenWatch::shownLabels()
{
    return shown<Label>([](const Label& label) { return label.color().a > 0; });
}

List<Ref<RichText>> ScreenWatch::shownRichTexts()
{
    return shown<RichText>([](const RichText& text) { return text.alpha() > 0; });
}

// All four corners are taken, since under a turned transform two opposite ones would not bound the
// rectangle.
Bounds ScreenWatch::inWorld(const Transform& transform, const Rect& rect)
{
    Bounds world{transform.toWorld({rect.xMin(), rect.yMin(), 0}), {}};
    world.include(transform.toWorld({rect.xMax(), rect.yMin(), 0}));
    world.include(transform.toWorld({rect.xMin(), rect.yMax(), 0}));
    world.include(transform.toWorld({rect.xMax(), rect.yMax(), 0}));
    return world;
}

Bounds ScreenWatch::worldRectOf(Widget& widget)
{
    return inWorld(*widget.transform(), widget.localRect());
}

// Null where no camera draws the object, so the result needs a check before use.
Ref<Camera> ScreenWatch::cameraDrawing(const SceneObject& object)
{
    for (const Ref<Camera>& camera : Camera::allByDepth()) {
        if (camera->draws(object))
            return camera;
    }
    return nullptr;
}

Bounds ScreenWatch::toScreen(const Camera& camera, const Bounds& world)
{
    Bounds shown{camera.worldToScreenPoint(world.min()).withZ(0), {}};
    for (const float x : {-1, 1}) {
        for (const float y : {-1, 1})
            shown.include(camera.worldToScreenPoint(world.center + world.extents() * Vec3{x, y, 0}).withZ(0));
    }
    return shown;
}

std::optional<Bounds> ScreenWatch::onScreen(const Camera& camera, const Bounds& world)
{
    const Bounds shown = toScreen(camera, world);
    const Rect viewport = camera.pixelRect();
    const Vec3 low{std::max(shown.min().x, viewport.xMin()), std::max(shown.min().y, viewport.yMin()), 0};
    const Vec3 high{std::min(shown.max().x, viewport.xMax()), std::min(shown.max().y, viewport.yMax()), 0};
    // Also catches a box wholly outside, where the overlap turns negative: in a viewport from 0 to
    // 1000, a box from 1020 to 1040 gives 1000 - 1020 = -20. One from 990 to 1030 keeps its 10
    // visible pixels.
    if (high.x - low.x < 1 || high.y - low.y < 1)
        return std::nullopt;
    return Bounds::between(low, high);
}

// Multiplies the panels from the object itself up to its root, so two at 0.5 give 0.25, and none
// gives 1. The object's own colour is not counted.
float ScreenWatch::panelAlpha(const Ref<SceneObject>& object)
{
    float alpha = 1;
    for (Ref<Transform> at = object->transform(); at; at = at->parent()) {
        if (const Ref<Panel> panel = at->sceneObject()->component<Panel>())
            alpha *= panel->alpha();
    }
    return alpha;
}

bool ScreenWatch::isSoftLight(Widget& widget)
{
    const auto* sprite = dynamic_cast<Sprite*>(&widget);
    return sprite && (sprite->spriteName().starts_with("art/glow") || sprite->spriteName().starts_with("art/rays"));
}

void ScreenWatch::frame()
{
    // The counter starts at 0, so the first call looks at once, and after that every tenth one
    // does.
    if (--framesToLook > 0)
        return;
    framesToLook = FRAMES_BETWEEN_LOOKS;
    look();
}

void ScreenWatch::look()
{
    seenNow.clear();
    keptNow.clear();
    lookAtScreen();
    // A place missed by one look loses its count and starts again from 1; one passed to
    // `keepStanding()` keeps the count it had.
    std::erase_if(standing,
        [this](const auto& entry) { return !seenNow.contains(entry.first) && !keptNow.contains(entry.first); });
}

void ScreenWatch::note(const std::string& place, const std::string& fault, int looksToStand)
{
    // A place counts once a look, however many faults are noted for it; the first one noted is the
    // one that counts.
    if (noted.contains(place) || seenNow.contains(place))
        return;
    seenNow.push_back(place);
    const int looks = (standing.contains(place) ? standing[place] : 0) + 1;
    // With the default of 6, five looks running only raise the count, and the sixth keeps the
    // fault, in the words of that look.
    if (looks < looksToStand) {
        standing[place] = looks;
        return;
    }
    keep(place, fault);
}

void ScreenWatch::keep(const std::string& place, const std::string& fault)
{
    if (noted.contains(place))
        return;
    // `take()` does not clear this list, so a place stays silent for the rest of the watch's life.
    noted.push_back(place);
    faults += place + " " + fault + "\n";
}

std::string ScreenWatch::take()
{
    // Must come before the faults are handed over, as `lookBack()` may still add to them.
    lookBack();
    return std::exchange(faults, {});
}

} // namespace casino
