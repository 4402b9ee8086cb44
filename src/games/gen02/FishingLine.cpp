/*
 * Keeps a two-point line drawn between a rod's end and its hook or the fish on it. Each update
 * places the hook by one of three cases: on the hooked fish, at the rod's end once reeled in, or
 * hanging below it. reeledIn is set by update() when the fish passes a height and holds until
 * lower() clears it, so the fish has to be released with setFish() before that call.
 */
#include "games/gen02/FishingLine.h"

#include "core/scene/CommonSceneObject.h"
#include "core/scene/CommonTransform.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"

namespace casino {

REGISTER_COMPONENT(FishingLine, RuxoCoroutineBehaviour);

namespace {

/// Keeps the line's far end just off the hook's centre, where its knot is drawn.
constexpr float LINE_END_DROP = 0.03f;

} // namespace

void FishingLine::describe(Description<FishingLine>& type)
{
    type.field("renderedLine", &FishingLine::renderedLine).field("hook", &FishingLine::hook);
}

void FishingLine::onCreate()
{
    RuxoCoroutineBehaviour::onCreate();
    reeledIn = false;
    // Both points are written as world positions in update().
    if (renderedLine)
        renderedLine->useWorldSpace = true;
}

void FishingLine::setFish(const Ref<SceneObject>& fish)
{
    hookedFish = fish;
    fishMouth = fish ? CommonSceneObject::findChildTransform(fish, "LineTarget") : nullptr;
}

void FishingLine::lower()
{
    reeledIn = false;
    if (!hook)
        return;
    const Vec3 from = hook->transform()->localPosition();
    Tween::moveTo(
        hook, {from.x, from.y - LOWER_BY, from.z}, {.time = LOWER_SECONDS, .ease = Ease::Linear, .local = true});
}

void FishingLine::update()
{
    RuxoCoroutineBehaviour::update();
    lineEnd = {};
    if (rodAnchor && hook) {
        const Ref<Transform> hookPlace = hook->transform();
        const Vec3 anchor = rodAnchor->position();
        tempPos = hookPlace->position();
        hookPlace->setPosition({anchor.x, tempPos.y, tempPos.z});
        CommonTransform::setZ(hookPlace, 0);
        // Read before the hook is placed below, so with no fish the line ends at the height the
        // hook had on entry.
        lineEnd = hookPlace->position();
        if (hookedFish && !reeledIn) {
            hookPlace->setLocalPosition(hookedFish->transform()->localPosition());
            if (fishMouth)
                lineEnd = fishMouth->position();
            if (hookedFish->transform()->localPosition().y > REELED_IN_HEIGHT)
                reeledIn = true;
        } else if (reeledIn) {
            hookPlace->setPosition(anchor);
        } else {
            hookPlace->setPosition(anchor);
            // Going through the anchor's world position turns the rod's end into the hook's local
            // space, where the drop of 640 is measured.
            tempPos = hookPlace->localPosition();
            hookPlace->setLocalPosition({tempPos.x, tempPos.y - HANG_BELOW_ROD, 0});
        }
        if (renderedLine && renderedLine->positions.count() >= 1)
            renderedLine->positions[0] = anchor;
    }
    lineEnd.y -= LINE_END_DROP;
    if (renderedLine && renderedLine->positions.count() >= 2)
        renderedLine->positions[1] = lineEnd;
}

} // namespace casino
