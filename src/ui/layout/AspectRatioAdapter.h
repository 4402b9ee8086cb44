#pragma once

#include "platform/base/EnumNames.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// Mixes a setting from its value at 4:3 towards its value at a wider goal ratio.
///
/// It applies once and switches itself off; a change of the screen's size switches it on again.
class AspectRatioAdapter : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<AspectRatioAdapter>& type);

    enum class Direction { HORIZONTAL, VERTICAL, BOTH };

    static constexpr float IPAD_ASPECT = 1.33f;

    float goalAspectRatio = IPAD_ASPECT;

protected:
    /// `progress` is 0 at 4:3, and 1 from the goal ratio on.
    virtual void apply(float progress) {}

    /// An axis that the direction leaves out keeps its current value.
    static Vec2 mixAlong(Direction direction, Vec2 current, Vec2 original, Vec2 goal, float progress);
    static Vec3 mixInPlane(Vec3 original, Vec2 goal, float progress);
    void update() override;
};

ENUM_NAMES(AspectRatioAdapter::Direction, HORIZONTAL, VERTICAL, BOTH);

} // namespace casino
