#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"
#include "platform/tween/TweenOptions.h"

namespace platform {
class RichText;
class Tween;
class Widget;
} // namespace platform

namespace casino {

/// A text that announces added free spins, or counts down to the first.
class FreeSpinEffect : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<FreeSpinEffect>& type);

    enum class AnimationType { Intro, SpinIncrease };

    /// Ends before the presentation does, which removes its own object.
    Routine startTextAnimation(AnimationType animationType, int autoSpinIncrease);

private:
    Routine present(AnimationType animationType);
    Routine slideIn();
    Ref<Tween> fadeText(float from, float to, TweenOptions options);

    static constexpr int maxCount = 3;
    static constexpr float MAX_WAIT_TIME = 3.4f;

    Ref<RichText> text;
    Ref<Widget> shroud;
};

} // namespace casino
