#pragma once

#include "core/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// The experience meter.
class XPUI : public RuxoCoroutineBehaviour {
public:
    // TODO(overlay): the meter itself.
    void updateXP() {}
};

} // namespace casino
