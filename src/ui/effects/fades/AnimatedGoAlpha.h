#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// Gives one alpha, which a clip can animate, to every widget and text on and below its object.
class AnimatedGoAlpha : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<AnimatedGoAlpha>& type);

    float alpha = 1;

protected:
    void onCreate() override { update(); }
    void update() override;
};

} // namespace casino
