#pragma once

#include "core/Prelude.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Sprite;
} // namespace platform

namespace casino {

/// Shows a value out of a maximum on a sprite: by its fill amount and, for a sliced one, by its width.
class UIMeterWidget : public RuxoCoroutineBehaviour {
public:
    static constexpr float MIN_TWEEN_DURATION = 1;
    static constexpr float DEFAULT_MAX_TWEEN_DURATION = 3;

    static void describe(Description<UIMeterWidget>& type);

    void setState(int64_t curValue, int64_t maxValue, bool doTween = false,
        float setMaxTweenDuration = DEFAULT_MAX_TWEEN_DURATION);
    int64_t currentValue() const { return value; }
    void setCurrentValue(int64_t newValue);
    /// Grows with the distance from the present width.
    float getTweenDuration(float width) const;

    Ref<Sprite> sprite;
    int64_t maximumValue = 0;
    bool tweenChanges = false;
    float maxTweenDuration = DEFAULT_MAX_TWEEN_DURATION;

private:
    /// Taken from the sprite as it was placed, when the first value is set.
    float maxWidth = 0;
    int64_t value = 0;
};

} // namespace casino
