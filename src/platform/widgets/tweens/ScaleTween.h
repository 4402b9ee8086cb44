#pragma once

#include "platform/widgets/tweens/WidgetTween.h"

namespace platform {

/// Scales its object between two local scales.
class ScaleTween : public WidgetTween {
public:
    static void describe(Description<ScaleTween>& type);

    /// Starts from the present scale.
    static Ref<ScaleTween> begin(const Ref<SceneObject>& object, float duration, Vec3 scale);

    Vec3 from = Vec3::one();
    Vec3 to = Vec3::one();

protected:
    void step(float factor, bool isFinished) override;
};

} // namespace platform
