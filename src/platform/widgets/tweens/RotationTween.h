#pragma once

#include "platform/widgets/tweens/WidgetTween.h"

namespace platform {

/// Turns its object between two sets of local Euler angles.
class RotationTween : public WidgetTween {
public:
    static void describe(Description<RotationTween>& type);

    /// Starts from the present angles.
    static Ref<RotationTween> begin(const Ref<SceneObject>& object, float duration, Vec3 angles);
    /// The same, by the shorter way round.
    static Ref<RotationTween> begin(const Ref<SceneObject>& object, float duration, Quat rotation);

    Vec3 from;
    Vec3 to;

protected:
    void step(float factor, bool isFinished) override;
};

} // namespace platform
