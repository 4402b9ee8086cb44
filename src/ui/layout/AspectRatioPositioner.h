#pragma once

#include "core/Prelude.h"
#include "core/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// Moves its object with the aspect ratio.
class AspectRatioPositioner : public RuxoCoroutineBehaviour {
    // TODO(layout adapters): nothing is adapted yet.
};

} // namespace casino
