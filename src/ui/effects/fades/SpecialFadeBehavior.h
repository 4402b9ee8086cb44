#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// Tweens the cross-fade of a symbol's material.
class SpecialFadeBehavior : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<SpecialFadeBehavior>& type);

    void startFade(float from, float to, float time);
    void updateFade(float value);

private:
    Ref<Transform> symbol;
};

} // namespace casino
