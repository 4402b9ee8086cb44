#pragma once

#include "core/Prelude.h"
#include "platform/scene/Routine.h"

namespace platform {
class RichText;
}

namespace casino {

/// The win on a gift's summary, which blinks fully on and off until the dialog goes: never at a partial alpha.
class BlinkingAmount {
public:
    /// 1 while sin(8 × time) is not negative, else 0: on and off by halves of about 0.785 s.
    static float alphaNow();
    /// Never ends; it stops with the routine's owner.
    static Routine blink(Ref<RichText> label);
};

} // namespace casino
