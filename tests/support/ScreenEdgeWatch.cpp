#include "tests/support/ScreenEdgeWatch.h"

#include "platform/base/Format.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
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
#include <limits>
#include <optional>
#include <ranges>
#include <string_view>
#include <utility>

namespace casino {

namespace {

/// A piece may pass the edge by this many pixels, as an outline's antialiasing does, or by this share of its own size,
/// as the clear margin around a picture's art does.
constexpr float SLACK = 2;
constexpr float OWN_SLACK = 0.05f;

/// A camera's view whose side lies within this many pixels of the window's side ends at the window's edge.
constexpr float EDGE = 0.5f;

/// A picture as large as this share of the window across or down is a backdrop, a frame or a curtain, laid to bleed.
constexpr float BACKDROP_SHARE = 0.5f;

/// A piece wholly off the screen is judged only where it is drawn at least this opaque: one fading in or out is on its
/// way in or out.
constexpr float OPAQUE = 0.9f;

/// A piece wholly off the screen is judged only as far past the edge as this share of the window: one parked farther,
/// as a panel slid out of the way or a banner waiting to slide in a window away, is put there on purpose.
constexpr float NEAR_SHARE = 0.5f;

/// A piece off the screen stands still where it moves no more than this many pixels from one look to the next.
constexpr float STILL = 1;

/// So many still looks, a second, make a piece off the screen stand there.
constexpr int LOOKS_TO_STAND = 6;

/// Whether the object or one above it carries the tag.
bool isTagged(const Ref<SceneObject>& object, std::string_view tag)
{
    for (Ref<Transform> at = object->transform(); at; at = at->parent()) {
        if (at->sceneObject()->tag() == tag)
            return true;
    }
    return false;
}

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

void ScreenEdgeWatch::judgeOffScreen(const std::string& place, const Bounds& drawn, const Rect& viewport)
{
    // What is shrunk to nothing is not drawn at all.
    if (drawn.size.x < 1 || drawn.size.y < 1)
        return;
    offScreenNow[place] = drawn;
    const auto last = offScreenBefore.find(place);
    const bool isStill = last != offScreenBefore.end()
        && std::max({std::abs(last->second.min().x - drawn.min().x), std::abs(last->second.min().y - drawn.min().y),
               std::abs(last->second.max().x - drawn.max().x), std::abs(last->second.max().y - drawn.max().y)})
            <= STILL;
    if (!isStill || shown.contains(place)) {
        stillLooks.erase(place);
        return;
    }
    // How far past which edge, judged only near it: one parked farther was put there on purpose.
    float past = viewport.xMin() - drawn.max().x;
    const char* side = "left";
    float near = viewport.width * NEAR_SHARE;
    if (drawn.min().x >= viewport.xMax()) {
        past = drawn.min().x - viewport.xMax();
        side = "right";
    } else if (drawn.max().y <= viewport.yMin()) {
        past = viewport.yMin() - drawn.max().y;
        side = "bottom";
        near = viewport.height * NEAR_SHARE;
    } else if (drawn.min().y >= viewport.yMax()) {
        past = drawn.min().y - viewport.yMax();
        side = "top";
        near = viewport.height * NEAR_SHARE;
    }
    if (past > near)
        return;
    if (++stillLooks[place] == LOOKS_TO_STAND)
        standingOff[place] = formatText(
            "stands wholly outside the window's edge: drawn from ({0}, {1}) to ({2}, {3}), {4} px past the {5}",
            std::lround(drawn.min().x), std::lround(drawn.min().y), std::lround(drawn.max().x),
            std::lround(drawn.max().y), std::lround(past), side);
}

void ScreenEdgeWatch::lookBack()
{
    for (const auto& [place, fault] : standingOff) {
        if (!shown.contains(place))
            keep(place, fault);
    }
    standingOff.clear();
    stillLooks.clear();
    shown.clear();
}

void ScreenEdgeWatch::lookAtScreen()
{
    offScreenBefore = std::exchange(offScreenNow, {});
    // A run of still looks counts only while it lasts.
    std::erase_if(stillLooks, [this](const auto& entry) { return !offScreenBefore.contains(entry.first); });
    const auto judge = [&](const Ref<SceneObject>& object, float alpha, const Bounds& whole, bool isPicture) {
        const float underPanels = panelAlpha(object);
        if (alpha <= 0.02f || object->layer() == SceneObject::hiddenLayer || underPanels <= 0.02f || bleeds(object))
            return;
        const Ref<Camera> camera = cameraDrawing(*object);
        const std::optional<Bounds> world = unclipped(object, whole);
        if (!camera || !world)
            return;
        const Bounds drawn = toScreen(*camera, *world);
        const Rect viewport = camera->pixelRect();
        if (isPicture
            && (drawn.size.x >= viewport.width * BACKDROP_SHARE || drawn.size.y >= viewport.height * BACKDROP_SHARE))
            return;
        // A piece wholly past the edge shows nothing to cut, but one shown there at rest, a meter or a counter pushed
        // out of the window, is lost to the player; one sliding in or out, or fading, is on its way.
        if (!onScreen(*camera, *world)) {
            if (alpha * underPanels >= OPAQUE && !isTagged(object, ScreenEdgeWatch::PARKED))
                judgeOffScreen(object->path(), drawn, viewport);
            return;
        }
        shown.insert(object->path());
        std::string edges;
        const float slackX = std::max(SLACK, drawn.size.x * OWN_SLACK);
        const float slackY = std::max(SLACK, drawn.size.y * OWN_SLACK);
        // Only the sides of the camera's view that lie on the window's edge are judged: the reels' camera draws a band
        // across the window, whose top and bottom are the reels' window, where what the reels carry is cut on purpose.
        const auto unless = [](bool isOnTheEdge, float by) {
            return isOnTheEdge ? by : -std::numeric_limits<float>::infinity();
        };
        const std::array<float, 4> pastBy = {unless(viewport.xMin() <= EDGE, viewport.xMin() - drawn.min().x),
            unless(viewport.xMax() >= static_cast<float>(Screen::width()) - EDGE, drawn.max().x - viewport.xMax()),
            unless(viewport.yMin() <= EDGE, viewport.yMin() - drawn.min().y),
            unless(viewport.yMax() >= static_cast<float>(Screen::height()) - EDGE, drawn.max().y - viewport.yMax())};
        const auto past = [&](float by, float slack, const char* edge) {
            if (by > slack)
                edges += formatText("{0}{1} by {2} px", edges.empty() ? "" : ", ", edge, std::lround(by));
        };
        past(pastBy[0], slackX, "left");
        past(pastBy[1], slackX, "right");
        past(pastBy[2], slackY, "bottom");
        past(pastBy[3], slackY, "top");
        const std::string place = object->path();
        // A piece cut by more or less than at the last look is crossing the edge, sliding in or out: it is judged
        // where it stands, and the looks at which it crosses neither count nor clear its second. One that moves along
        // the edge, cut by as much all the way, is judged at each look.
        const auto last = lastPast.find(place);
        const bool isCrossing = last != lastPast.end() && std::ranges::any_of(std::views::iota(0, 4), [&](int edge) {
            return std::abs(std::max(pastBy[edge], 0.0f) - std::max(last->second[edge], 0.0f)) > SLACK;
        });
        lastPast[place] = pastBy;
        if (edges.empty())
            return;
        if (isCrossing)
            keepStanding(place);
        else
            note(place,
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
