#pragma once

#include "platform/widgets/tweens/WidgetTween.h"

namespace platform {

/// Fades its object's panel, or else its rich text or first widget.
class AlphaTween : public WidgetTween {
public:
    static void describe(Description<AlphaTween>& type);

    /// Starts from the present alpha.
    static Ref<AlphaTween> begin(const Ref<SceneObject>& object, float duration, float alpha);

    float from = 1;
    float to = 1;

protected:
    void step(float factor, bool isFinished) override;
};

} // namespace platform
