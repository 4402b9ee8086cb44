#include "store/mysterygift/common/BlinkingAmount.h"

#include "platform/engine/Time.h"
#include "platform/text/RichText.h"
#include "ui/effects/CommonEffects.h"

#include <cmath>
#include <numbers>

namespace casino {

namespace {

constexpr float BLINK_SPEED = 8;
/// A hundredth of a turn into the shown half, so that rounding at its very edge cannot open the blink hidden.
constexpr float LEAD_INTO_SHOWN_HALF = 0.01f;

} // namespace

float BlinkingAmount::alphaNow(float phase)
{
    return std::floor(CommonEffects::pulsateBetween(0.5f, 1.5f, BLINK_SPEED, phase));
}

float BlinkingAmount::phaseStartingNow()
{
    const float turns = Time::gameTime() * BLINK_SPEED / (2 * std::numbers::pi_v<float>);
    const float phase = LEAD_INTO_SHOWN_HALF - (turns - std::floor(turns));
    return phase < 0 ? phase + 1 : phase;
}

Routine BlinkingAmount::blink(Ref<RichText> label)
{
    const float phase = phaseStartingNow();
    while (true) {
        if (label)
            label->setAlpha(alphaNow(phase));
        co_yield nextFrame;
    }
}

} // namespace casino
