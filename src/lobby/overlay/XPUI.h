#pragma once

#include "core/Prelude.h"
#include "core/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// The experience meter.
class XPUI : public RuxoCoroutineBehaviour {
public:
    // TODO(overlay): the meter itself.
    void updateXP() {}

    // TODO(lobby): build the overlay. Until then these members answer as an inactive feature would.
    void checkEventStates() {}
};

} // namespace casino
