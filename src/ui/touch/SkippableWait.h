#pragma once

#include "core/Prelude.h"
#include "platform/scene/Routine.h"

namespace casino {

/// Timed waits that a tap cuts short. Once tapped, every later wait ends at once, until reset().
class SkippableWait : public Counted {
public:
    Routine wait(float time);
    void reset() { isSkipping = false; }

    bool isSkipping = false;
};

} // namespace casino
