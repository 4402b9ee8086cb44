#pragma once

#include "platform/math/Color.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Sprite;
} // namespace platform

namespace casino {

/// Pulses the colour of the sprite on its object a number of times, and then removes itself. A count of 0 never ends.
class ThrobSpriteColor : public RuxoCoroutineBehaviour {
public:
    void throbAlpha(float alpha, float duration, int count)
    {
        throbColor(targetColor.withAlpha(alpha), duration, count);
    }

    void throbColor(Color color, float duration, int count);

protected:
    void onCreate() override;

private:
    Routine throb(float duration, int count);
    void throbUpdate(Color color);

    Ref<Sprite> sprite;
    Color originalColor;
    Color targetColor;
};

} // namespace casino
