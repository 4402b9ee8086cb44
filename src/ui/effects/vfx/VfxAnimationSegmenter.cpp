/*
 * Adds up the time its effect spends playing unpaused, and pauses it when the total reaches the
 * next play time.
 */
#include "ui/effects/vfx/VfxAnimationSegmenter.h"

#include "platform/engine/Time.h"
#include "platform/templates/Description.h"
#include "ui/effects/vfx/VisualEffectComponent.h"

namespace casino {

REGISTER_COMPONENT(VfxAnimationSegmenter, RuxoCoroutineBehaviour);

void VfxAnimationSegmenter::describe(Description<VfxAnimationSegmenter>& type)
{
    type.field("playTimes", &VfxAnimationSegmenter::playTimes);
}

void VfxAnimationSegmenter::PlayNextSegment()
{
    vfx->Resume();
}

void VfxAnimationSegmenter::Reset()
{
    // Rewinds only the clock and the index; the effect itself is left as it is.
    currentSegment = 0;
    currentTime = 0;
}

void VfxAnimationSegmenter::onStart()
{
    vfx = component<VisualEffectComponent>();
}

void VfxAnimationSegmenter::update()
{
    // Once the list is used up, the effect plays on without further pauses.
    if (!vfx || !playTimes.hasIndex(currentSegment) || !vfx->IsPlaying() || vfx->IsPaused())
        return;
    // The total carries on across segments, so times of 1 and 3 give segments of 1 and 2 seconds.
    currentTime += Time::delta();
    if (currentTime >= playTimes[currentSegment]) {
        vfx->Pause();
        ++currentSegment;
    }
}

} // namespace casino
