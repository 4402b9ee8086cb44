#pragma once

#include "core/Prelude.h"
#include "core/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// Pins a quad's texture to a controlling transform.
class UVManipulator : public RuxoCoroutineBehaviour {
public:
    // TODO(effects): follow the controller. Until then these members answer as an inactive feature would.
    /// Also called directly, to apply the mapping at once.
    void update() override {}
};

} // namespace casino
