/*
 * Moves a target to where a destination object stands, straight or through points on the way, and
 * can destroy the target afterwards. executeTween reads the destination once, so one that moves
 * later is not followed.
 */
#include "ui/animation/TweenInstruction.h"

#include "platform/routines/RuxoAnimationWaits.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"

#include <algorithm>

namespace casino {

void TweenInstruction::describe(Description<TweenInstruction>& type)
{
    type.field("tweenType", &TweenInstruction::tweenType)
        .field("easetype", &TweenInstruction::easetype)
        .field("tweenTargetGO", &TweenInstruction::tweenTargetGO)
        .field("MoveDestinationGO", &TweenInstruction::MoveDestinationGO)
        .field("time", &TweenInstruction::time)
        .field("speed", &TweenInstruction::speed)
        .field("delay", &TweenInstruction::delay)
        .field("movePath", &TweenInstruction::movePath)
        .field("shouldDestroyOnComplete", &TweenInstruction::shouldDestroyOnComplete)
        .field("shouldWaitToComplete", &TweenInstruction::shouldWaitToComplete);
}

Routine TweenInstruction::executeTween()
{
    // Without a destination nothing moves or is waited for, but a target marked for destruction is
    // still destroyed.
    if (tweenTargetGO && MoveDestinationGO && tweenType == TweenType::MOVE_TO) {
        const Vec3 destination = MoveDestinationGO->transform()->position();
        co_yield RuxoTweenYieldInstruction(movePath.empty()
                ? Tween::moveTo(tweenTargetGO, destination, buildParams())
                : Tween::moveAlong(tweenTargetGO, pathTo(destination), buildParams()));
    }
    if (shouldDestroyOnComplete)
        destroy(tweenTargetGO);
}

TweenOptions TweenInstruction::buildParams() const
{
    // The default of -1 becomes 0 for speed and delay, while time keeps the option's own default
    // unless it is above 0.
    TweenOptions options{.speed = std::max(speed, 0.0f), .delay = std::max(delay, 0.0f), .ease = easetype};
    if (time > 0)
        options.time = time;
    return options;
}

List<Vec3> TweenInstruction::pathTo(Vec3 destination) const
{
    const Vec3 start = tweenTargetGO->transform()->position();
    List<Vec3> points;
    // From (0, 0, 0) to (10, 4, 0), the fraction (0.5, 1, 0) gives (5, 4, 0). The destination is
    // not added, so a path that should arrive must end with (1, 1, 1).
    for (const Vec3 fraction : movePath)
        points.push_back(start + (destination - start) * fraction);
    return points;
}

} // namespace casino
