/*
 * Turns the screen's aspect ratio into a progress value and hands it to apply(), which derived
 * classes override, using the mixing helpers here.
 */
#include "ui/layout/AspectRatioAdapter.h"

#include "core/math/CommonMath.h"
#include "platform/base/Log.h"
#include "platform/math/Scalar.h"
#include "platform/templates/Description.h"
#include "ui/WidgetExt.h"

namespace casino {

REGISTER_COMPONENT(AspectRatioAdapter, RuxoCoroutineBehaviour);

void AspectRatioAdapter::describe(Description<AspectRatioAdapter>& type)
{
    type.field("goalAspectRatio", &AspectRatioAdapter::goalAspectRatio);
}

Vec2 AspectRatioAdapter::mixAlong(Direction direction, Vec2 current, Vec2 original, Vec2 goal, float progress)
{
    // Each test rules out the opposite direction, so BOTH passes the two of them and mixes both
    // axes.
    if (direction != Direction::VERTICAL)
        current.x = mix(original.x, goal.x, progress);
    if (direction != Direction::HORIZONTAL)
        current.y = mix(original.y, goal.y, progress);
    return current;
}

Vec3 AspectRatioAdapter::mixInPlane(Vec3 original, Vec2 goal, float progress)
{
    // From x 10 to a goal of 30, progress 0.5 gives 20; z stays as it was.
    return {mix(original.x, goal.x, progress), mix(original.y, goal.y, progress), original.z};
}

void AspectRatioAdapter::update()
{
    setEnabled(false);
    if (goalAspectRatio < IPAD_ASPECT)
        logError("Come on, man. You can't specify a goal aspect ratio that's smaller than the baseline iPad aspect.");
    const bool hasRange = goalAspectRatio > IPAD_ASPECT;
    // A goal at or below the baseline leaves no range to measure against, so progress is 0 and the
    // original value holds.
    apply(hasRange ? CommonMath::normalizedValue(IPAD_ASPECT, goalAspectRatio, WidgetExt::aspectRatio()) : 0);
}

} // namespace casino
