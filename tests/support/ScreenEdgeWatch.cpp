#include "tests/support/ScreenEdgeWatch.h"

#include "platform/base/Format.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Transform.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Sprite.h"
#include "slots/engine/symbols/SymbolAnimator.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace casino {

namespace {

/// A piece may pass the edge by this many pixels, as an outline's antialiasing does, or by this share of its own size,
/// as the clear margin around a picture's art does.
constexpr float SLACK = 2;
constexpr float OWN_SLACK = 0.05f;

/// A picture as large as this share of the window across or down is a backdrop, a frame or a curtain, laid to bleed.
constexpr float BACKDROP_SHARE = 0.5f;

/// Whether the object is meant to pass the edge, or is a symbol of the reels, which their own window clips.
bool bleeds(const Ref<SceneObject>& object)
{
    for (Ref<Transform> at = object->transform(); at; at = at->parent()) {
        if (at->sceneObject()->tag() == ScreenEdgeWatch::BLEEDS || at->sceneObject()->component<SymbolAnimator>())
            return true;
    }
    return false;
}

} // namespace

std::optional<Bounds> ScreenEdgeWatch::unclipped(const Ref<SceneObject>& object, Bounds world)
{
    for (Ref<Transform> at = object->transform(); at; at = at->parent()) {
        const Ref<Panel> panel = at->sceneObject()->component<Panel>();
        if (!panel || !panel->clips())
            continue;
        const Bounds clip = inWorld(*at, panel->clipRect());
        const Vec3 low{std::max(world.min().x, clip.min().x), std::max(world.min().y, clip.min().y), world.min().z};
        const Vec3 high{std::min(world.max().x, clip.max().x), std::min(world.max().y, clip.max().y), world.max().z};
        if (high.x <= low.x || high.y <= low.y)
            return std::nullopt;
        world = Bounds::between(low, high);
    }
    return world;
}

void ScreenEdgeWatch::lookAtScreen()
{
    const auto judge = [&](const Ref<SceneObject>& object, float alpha, const Bounds& whole, bool isPicture) {
        if (alpha <= 0.02f || object->layer() == SceneObject::hiddenLayer || panelAlpha(object) <= 0.02f
            || bleeds(object))
            return;
        const Ref<Camera> camera = cameraDrawing(*object);
        const std::optional<Bounds> world = unclipped(object, whole);
        // Only what shows at all: a piece parked wholly off the screen, to slide in later, is not seen.
        if (!camera || !world || !onScreen(*camera, *world))
            return;
        const Bounds drawn = toScreen(*camera, *world);
        const Rect viewport = camera->pixelRect();
        if (isPicture
            && (drawn.size.x >= viewport.width * BACKDROP_SHARE || drawn.size.y >= viewport.height * BACKDROP_SHARE))
            return;
        std::string edges;
        const float slackX = std::max(SLACK, drawn.size.x * OWN_SLACK);
        const float slackY = std::max(SLACK, drawn.size.y * OWN_SLACK);
        const auto past = [&](float by, float slack, const char* edge) {
            if (by > slack)
                edges += formatText("{0}{1} by {2} px", edges.empty() ? "" : ", ", edge, std::lround(by));
        };
        past(viewport.xMin() - drawn.min().x, slackX, "left");
        past(drawn.max().x - viewport.xMax(), slackX, "right");
        past(viewport.yMin() - drawn.min().y, slackY, "bottom");
        past(drawn.max().y - viewport.yMax(), slackY, "top");
        if (!edges.empty())
            note(object->path(),
                formatText("is cut by the window's edge: drawn from ({0}, {1}) to ({2}, {3}), past the {4}",
                    std::lround(drawn.min().x), std::lround(drawn.min().y), std::lround(drawn.max().x),
                    std::lround(drawn.max().y), edges));
    };
    for (const Ref<SceneObject>& root : Scenes::roots()) {
        if (!root->isActive() || root->layer() == SceneObject::hiddenLayer)
            continue;
        for (const Ref<Sprite>& sprite : root->componentsInChildren<Sprite>()) {
            if (sprite->isEnabled() && !isSoftLight(*sprite))
                judge(sprite->sceneObject(), sprite->alpha(), worldRectOf(*sprite), true);
        }
    }
    for (const Ref<Label>& label : shownLabels()) {
        if (label->isEnabled())
            judge(label->sceneObject(), label->alpha(), worldRectOf(*label), false);
    }
    for (const Ref<RichText>& text : shownRichTexts()) {
        if (text->isEnabled())
            judge(text->sceneObject(), text->alpha(),
                inWorld(*text->transform(), Rect::between(text->bounds().min().xy(), text->bounds().max().xy())),
                false);
    }
}

} // namespace casino
