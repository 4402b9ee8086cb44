#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace casino {

class VisualEffectComponent;

/// Pauses the effect beside it at each of a list of play times, until it is told to go on.
class VfxAnimationSegmenter : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<VfxAnimationSegmenter>& type);

    void PlayNextSegment();
    void Reset();

    List<float> playTimes;

protected:
    void onStart() override;
    void update() override;

private:
    Ref<VisualEffectComponent> vfx;
    int currentSegment = 0;
    float currentTime = 0;
};

} // namespace casino
