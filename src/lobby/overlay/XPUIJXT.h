#pragma once

#include "core/Prelude.h"
#include "lobby/overlay/XPUI.h"
#include "platform/tween/Ease.h"

namespace casino {

/// The JXT edition's meter, whose bar glides to a stop.
class XPUIJXT : public XPUI {
protected:
    float tweenDuration() const override
    {
        return MIN_TWEEN_DURATION + (MAX_TWEEN_DURATION - MIN_TWEEN_DURATION) * widthToGo() / fullMeterWidth();
    }
    Ease tweenEaseType() const override { return Ease::OutCubic; }
    float edgeFadeDuration() const override { return 0.5f; }

private:
    static constexpr float MIN_TWEEN_DURATION = 1;
    static constexpr float MAX_TWEEN_DURATION = 3;
};

} // namespace casino
