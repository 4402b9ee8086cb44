/*
 * Declares a tween whose steps write a mix of two colours to a label found on creation.
 */
#pragma once

#include "platform/math/Color.h"
#include "platform/math/Scalar.h"
#include "platform/widgets/tweens/WidgetTween.h"

namespace platform {
class Label;
} // namespace platform

namespace casino {

/// Blends the colour of a label's outline or shadow.
class TweenLabelEffectColor : public WidgetTween {
public:
    static void describe(Description<TweenLabelEffectColor>& type);

    static Ref<TweenLabelEffectColor> Begin(const Ref<SceneObject>& go, float duration, Color color);
    Color color() const;
    void setColor(Color color);

    Color from;
    Color to;

protected:
    void onCreate() override;

    // The factor alone decides the colour: 0 gives from and 1 gives to.
    void step(float factor, bool isFinished) override { setColor(mix(from, to, factor)); }

private:
    // While this is null, color gives black and setColor does nothing.
    Ref<Label> mLabel;
};

} // namespace casino
