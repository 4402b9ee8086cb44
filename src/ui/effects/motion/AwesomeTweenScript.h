#pragma once

#include "core/Prelude.h"
#include "platform/base/EnumNames.h"
#include "platform/math/Color.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class TouchArea;
class Widget;
} // namespace platform

namespace casino {

/// Animates its object once, in real time, to an end position, scale and colour, and then removes itself.
class AwesomeTweenScript : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<AwesomeTweenScript>& type);

    enum class CurveType { LINEAR, EASE_IN, EASE_OUT, EASE_IN_OUT, BOUNCE, LINEAR_BUMP, EASE_IN_BUMP, BUMP };

    Ref<TouchArea> collider() const;
    float animValue(float start, float end, float point) const;

    CurveType curveType = CurveType::EASE_IN_OUT;
    float curveLength = 0.35f;

    /// What has no end value is not animated.
    std::optional<float> endX;
    std::optional<float> endY;
    std::optional<Vec3> endScale;
    std::optional<Color> endColor;
    bool markWidgetsAsChanged = false;

    /// Called once: at the end, or when the component is removed before that.
    GenericDelegate finishFunction;

protected:
    void onStart() override;
    void update() override;

    void onDestroy() override { callFinish(); }

private:
    void show(float progress);
    void callFinish();

    Ref<Widget> widget;
    Vec3 startPosition;
    Vec3 startScale;
    Color startColor;
    float startTime = 0;
};

ENUM_NAMES(
    AwesomeTweenScript::CurveType, LINEAR, EASE_IN, EASE_OUT, EASE_IN_OUT, BOUNCE, LINEAR_BUMP, EASE_IN_BUMP, BUMP);

} // namespace casino
