#pragma once

#include "core/Prelude.h"
#include "core/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// The flare over the experience meter.
class PassiveLevelUpFX : public RuxoCoroutineBehaviour {
public:
    // TODO(passive level-up): not built yet; these members answer as an inactive feature would.
    Routine doEffect() { return {}; }
};

} // namespace casino
