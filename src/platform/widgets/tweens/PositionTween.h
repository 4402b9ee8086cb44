#pragma once

#include "platform/widgets/tweens/WidgetTween.h"

namespace platform {

/// Moves its object between two local positions.
class PositionTween : public WidgetTween {
public:
    static void describe(Description<PositionTween>& type);

    /// Starts from the present position.
    static Ref<PositionTween> begin(const Ref<SceneObject>& object, float duration, Vec3 position);

    Vec3 from;
    Vec3 to;

protected:
    void step(float factor, bool isFinished) override;
};

} // namespace platform
