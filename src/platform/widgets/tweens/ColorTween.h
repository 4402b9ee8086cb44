#pragma once

#include "platform/math/Color.h"
#include "platform/widgets/tweens/WidgetTween.h"

namespace platform {

/// Blends the colour of its object's rich text, renderer or first widget.
class ColorTween : public WidgetTween {
public:
    static void describe(Description<ColorTween>& type);

    /// Starts from the present color.
    static Ref<ColorTween> begin(const Ref<SceneObject>& object, float duration, Color color);
    static Color colorOf(const Ref<SceneObject>& object);

    Color from;
    Color to;
    /// Leaves the alpha to whatever else is fading the object.
    bool keepsAlpha = false;

protected:
    void step(float factor, bool isFinished) override;
};

} // namespace platform
