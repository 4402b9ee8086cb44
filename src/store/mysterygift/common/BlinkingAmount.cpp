/*
 * Turns a smooth pulse into a hard blink and writes it to a label's alpha every frame.
 */
#include "store/mysterygift/common/BlinkingAmount.h"

#include "platform/text/RichText.h"
#include "ui/effects/CommonEffects.h"

#include <cmath>

namespace casino {

float BlinkingAmount::alphaNow()
{
    // The pulse runs between 0.5 and 1.5, so rounding down leaves two values: 0.8 becomes 0 and
    // 1.2 becomes 1.
    return std::floor(CommonEffects::pulsateBetween(0.5f, 1.5f, 8, 0));
}

Routine BlinkingAmount::blink(Ref<RichText> label)
{
    while (true) {
        if (label)
            label->setAlpha(alphaNow());
        co_yield nextFrame;
    }
}

} // namespace casino
